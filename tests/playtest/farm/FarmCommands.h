#pragma once

namespace Tavo::Playtest {

class Session;
class Words;

// The commands that know about the farm.

/// Arrives at the point, or at a building there that stops the train with its page. Throws after a minute without.
void Drive(Session& session, const Words& words);
void PrintState(Session& session, const Words& words);
void AutoPlay(Session& session, const Words& words);
void MonkeyAbout(Session& session, const Words& words);

}  // namespace Tavo::Playtest
