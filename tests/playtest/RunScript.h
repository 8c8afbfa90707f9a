#pragma once

#include <iosfwd>

namespace Tavo::Playtest {

class Session;

/// Runs one command from each line that is not blank and does not begin with "#". The game is launched by the first
/// command that needs it, or else at the end. A command that fails ends the script with an Error that names its line.
void RunScript(std::istream& script, Session& session);

}  // namespace Tavo::Playtest
