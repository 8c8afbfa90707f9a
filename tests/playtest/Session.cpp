/*
 * Drives the game in fixed steps of one frame. RunFrame advances the frame count, from which real
 * time and the wall clock follow, and then runs the game's own frame; the finger and key methods
 * queue input and run frames for the game to take it in. Launch comes before any of these. The
 * wall clock is kept in the game's store, so a later session on the same data carries on from it.
 */
#include "tests/playtest/Session.h"

#include "engine/base/Numeric.h"
#include "engine/base/text/NumberText.h"
#include "engine/platform/input/Input.h"
#include "engine/platform/store/KeyValueStore.h"
#include "engine/platform/system/Haptics.h"
#include "engine/platform/system/RealTime.h"
#include "engine/platform/window/Screen.h"
#include "engine/scene/frame/Application.h"
#include "engine/scene/frame/Frame.h"
#include "engine/scene/frame/Tasks.h"
#include "game/Startup.h"
#include "tests/playtest/farm/StateReport.h"
#include "tests/support/ScreenCentre.h"

namespace Tavo::Playtest {

namespace {

/// Kept in the game's own store, so that after a kill it is exactly as old as the save.
constexpr std::string_view WallClockKey = "Playtest.WallClock";

// 0.25 seconds are 15 frames, and 0.005 seconds round to none.
int FramesIn(double seconds) { return RoundTo(seconds * Session::FramesPerSecond); }

// Multiplies before it divides, so rounding does not add up over a run. At 10,000,000 ticks a
// second, frames 1, 2 and 3 end at 166,666, 333,333 and 500,000 ticks.
std::int64_t TicksAt(std::int64_t frame) { return frame * TimeSpan::TicksPerSecond / Session::FramesPerSecond; }

}  // namespace

Session::Session(Options options) : _options(std::move(options)) {
    // The temporary folder is a member, so it lasts until the destructor's body has stopped the
    // engine.
    if (_options.DataFolder.empty()) _options.DataFolder = _temporaryData.emplace().Path();
}

Session::~Session() {
    // The clock goes to the store while the engine is still running.
    NoteWallClock();
    if (_isLaunched) StopEngine();
}

void Session::Launch() {
    // The flag is set before the work is done, so a launch that throws is not tried again, and the
    // destructor still stops the engine.
    if (std::exchange(_isLaunched, true)) return;
    RealTime::Set(0);
    Screen::SetSize(_options.Size.X, _options.Size.Y);
    Haptics::Redirect([](HapticKind) {});
    std::filesystem::create_directories(_options.DataFolder);

    // The lambda reads _wallTicks at each call, so moving the ticks is enough to change the time
    // that the game sees.
    const StartupOptions startup{.DataFolder = _options.DataFolder,
                                 .AssetFolder = _options.AssetFolder,
                                 .Seed = _options.Seed,
                                 .WallClock = [this] { return DateTime(_wallTicks, DateTimeKind::Utc); },
                                 .TimeZone = "UTC",
                                 .Culture = ""};
    // RestoreWallClock is handed over as a callback. Until it has run, _wallTicks holds a span and
    // not a date.
    Game::StartGame(startup, {this, &Session::RestoreWallClock});
    // Notes are appended to those of earlier runs, while the clock file starts empty.
    if (!_options.NotesFile.empty()) {
        _notes.reset(std::fopen(_options.NotesFile.c_str(), "a"));
        _clock.reset(std::fopen((_options.NotesFile.string() + ".clock").c_str(), "w"));
        if (!_notes || !_clock) throw IOError("Cannot write " + _options.NotesFile.string() + ".");
        // After the game's own saving, which decides whether the frame commits.
        Frame::Subscribe(FrameStage::Saving, [this] { NoteState(); });
    }
    RunFrame();
}

void Session::NoteState() {
    // One report for each commit, and none for a frame that saves nothing.
    if (!KeyValueStore::IsCommitDue()) return;
    std::fputs((StateReport(*this) + "\n").c_str(), _notes.get());
    std::fflush(_notes.get());
}

void Session::NoteClock() {
    // Of a fixed width, so that each reading replaces the last whole.
    std::fprintf(_clock.get(), "%15.6f\n", Time());
    // Flushed at once so that a killed process leaves its latest reading; the rewind makes the
    // next one overwrite it.
    std::fflush(_clock.get());
    std::rewind(_clock.get());
}

void Session::RestoreWallClock() {
    const DateTime firstLaunch(2024, 5, 15, 12, 0, 0, 0, DateTimeKind::Utc);
    // Must be read before the next line replaces the ticks with the stored date.
    const TimeSpan away(_wallTicks);
    // Stored text that is not a number gives firstLaunch instead.
    _wallTicks = TryParseNumber<std::int64_t>(KeyValueStore::GetString(WallClockKey)).value_or(firstLaunch.Ticks());
    // Set before the move, so that the time away is added to a date and the sum is stored.
    _hasWallClock = true;
    MoveWallClock(away);
}

void Session::NoteWallClock() const {
    // Before the restore the ticks are only a span, which must not overwrite the stored date.
    if (_hasWallClock) KeyValueStore::SetString(WallClockKey, std::to_string(_wallTicks));
}

// Adds to a date once the clock is restored, and to a plain span before that.
void Session::MoveWallClock(TimeSpan span) {
    // Through the types that check their range.
    _wallTicks = _hasWallClock ? (DateTime(_wallTicks) + span).Ticks() : (TimeSpan(_wallTicks) + span).Ticks();
    NoteWallClock();
}

void Session::RunFrame() {
    // Counted first, so Time() is already the end of this frame while the game runs it.
    ++_frameCount;
    RealTime::Set(Time());
    // The difference of two rounded totals, so steps may differ by one tick but their sum does not
    // drift.
    MoveWallClock(TimeSpan(TicksAt(_frameCount) - TicksAt(_frameCount - 1)));
    if (_clock) NoteClock();
    if (Application::IsPaused()) return;

    Frame::Run(1.0f / FramesPerSecond);
    // Background work ends within the frame that it belongs to, so its results do not depend on
    // how fast the threads run.
    Tasks::WaitForAll();
    _firsts.Observe(Time());
}

void Session::Wait(double seconds) {
    for (int frames = FramesIn(seconds); frames > 0; --frames) RunFrame();
}

void Session::SetPaused(bool isPaused) {
    if (isPaused) Input::QueueReleaseAll();
    Application::SetPaused(isPaused);
}

// The move is queued ahead of the button, so that the press lands on the point.
void Session::Press(Vector2 point) {
    Input::QueuePointerMove(point);
    Input::QueueKey(KeyCode::MouseLeft, true);
    RunFrame();
}

void Session::MoveTo(Vector2 point) {
    Input::QueuePointerMove(point);
    RunFrame();
}

void Session::Release() {
    Input::QueueKey(KeyCode::MouseLeft, false);
    RunFrame();
}

// No seconds and no distance make no steps, which leaves a press and a release, one frame each.
void Session::Tap(Vector2 point) { Drag(point, point, 0); }

void Session::Drag(Vector2 from, Vector2 to, double seconds) {
    Press(from);
    // A drag between different points makes at least one move, however short its time. Half a
    // second makes 30 moves, the last exactly at `to`, and 32 frames with the press and the
    // release.
    const int steps = std::max(FramesIn(seconds), from == to ? 0 : 1);
    for (int step = 1; step <= steps; ++step) MoveTo(Vector2::Lerp(from, to, static_cast<float>(step) / steps));
    Release();
}

void Session::Click(Ref<SceneNode> target) { Tap(Testing::ScreenCentreOf(target)); }

void Session::TapKey(KeyCode key) {
    // Down and up get a frame each, so the game can see the key held.
    for (const bool isDown : {true, false}) {
        Input::QueueKey(key, isDown);
        RunFrame();
    }
}

Ref<SceneObject> Session::FindInterfaceObject(std::string_view name) {
    // The slash in front of both texts makes only whole names match: "Button" finds "Panel/Button"
    // but not "Panel/OkButton".
    const std::string ending = "/" + std::string(name);
    for (const Ref<Canvas>& canvas : Canvas::Roots())
        for (const Ref<RectTransform>& rect : canvas->GetComponentsInChildren<RectTransform>())
            if (("/" + rect->HierarchyPath()).ends_with(ending)) return rect->GetSceneObject();
    return nullptr;
}

}  // namespace Tavo::Playtest
