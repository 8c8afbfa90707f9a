/*
 * Holds the table that maps the command names of a script to functions on a session. An entry
 * reads its words through Words, which throws on a bad one, and then calls the session or a
 * helper. Short commands are written in the table itself.
 */
#include "engine/render/Graphics.h"
#include "tests/playtest/Command.h"
#include "tests/playtest/Session.h"
#include "tests/playtest/farm/FarmCommands.h"

namespace Tavo::Playtest {

namespace {

void Click(Session& session, const Words& words) {
    // Uses the whole text and not the first word, so names with blanks can be found.
    const Ref<SceneObject> target = Session::FindInterfaceObject(words.Text());
    if (!target) throw ArgumentError("No active interface object is named \"" + words.Text() + "\".");
    session.Click(target);
}

void Drag(Session& session, const Words& words) {
    // Words 0 and 1 are the start, 2 and 3 the end, and 4 the duration.
    session.Drag(words.ScreenPoint(0), words.ScreenPoint(2), words.Seconds(4));
}

// Reads a plain number and not a duration, so the clock can also be moved back.
void MoveClock(Session& session, const Words& words) { session.MoveWallClock(TimeSpan::FromSeconds(words.Number(0))); }

// The lambdas capture nothing, which lets them serve as plain function pointers. NeedsGame is true
// unless an entry says otherwise, as clock does.
constexpr Command Table[] = {
    {"wait", "SECONDS", [](Session& session, const Words& words) { session.Wait(words.Seconds(0)); }},
    {"tap", "X Y", [](Session& session, const Words& words) { session.Tap(words.ScreenPoint(0)); }},
    {"drag", "X1 Y1 X2 Y2 SECONDS", Drag},
    {"click", "NAME", Click},
    {"key", "NAME", [](Session& session, const Words& words) { session.TapKey(KeyCodeOf(words.Text())); }},
    {"pause", "", [](Session& session, const Words&) { session.SetPaused(true); }},
    {"resume", "", [](Session& session, const Words&) { session.SetPaused(false); }},
    {.Name = "clock", .Parameters = "SECONDS", .Run = MoveClock, .NeedsGame = false},
    {"shot", "FILE", [](Session&, const Words& words) { Graphics::SaveScreenshot(words.Text()); }},
    {"drive", "X Z ...", Drive},
    {"auto", "SECONDS", AutoPlay},
    {"monkey", "SECONDS", MonkeyAbout},
    {"state", "", PrintState},
};

}  // namespace

// The table is static, so the span stays valid for the whole run.
std::span<const Command> Commands() { return Table; }

}  // namespace Tavo::Playtest
