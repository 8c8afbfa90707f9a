#pragma once

#include <string>

namespace Tavo::Playtest {

class Session;

/// The state of play as one line of JSON. Before there is a train it has only what does not need one.
std::string StateReport(const Session& session);

}  // namespace Tavo::Playtest
