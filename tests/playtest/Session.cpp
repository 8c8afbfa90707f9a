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
#include "tests/support/ScreenCentre.h"

namespace Tavo::Playtest {

namespace {

/// Kept in the game's own store, so that after a kill it is exactly as old as the save.
constexpr std::string_view WallClockKey = "Playtest.WallClock";

int FramesIn(double seconds) { return RoundTo(seconds * Session::FramesPerSecond); }

std::int64_t TicksAt(std::int64_t frame) { return frame * TimeSpan::TicksPerSecond / Session::FramesPerSecond; }

}  // namespace

Session::Session(Options options) : _options(std::move(options)) {
    if (_options.DataFolder.empty()) _options.DataFolder = _temporaryData.emplace().Path();
}

Session::~Session() {
    NoteWallClock();
    if (_isLaunched) StopEngine();
}

void Session::Launch() {
    if (std::exchange(_isLaunched, true)) return;
    RealTime::Set(0);
    Screen::SetSize(_options.Size.X, _options.Size.Y);
    Haptics::Redirect([](HapticKind) {});
    std::filesystem::create_directories(_options.DataFolder);

    const StartupOptions startup{.DataFolder = _options.DataFolder,
                                 .AssetFolder = _options.AssetFolder,
                                 .Seed = _options.Seed,
                                 .WallClock = [this] { return DateTime(_wallTicks, DateTimeKind::Utc); },
                                 .TimeZone = "UTC",
                                 .Culture = ""};
    Game::StartGame(startup, {this, &Session::RestoreWallClock});
    RunFrame();
}

void Session::RestoreWallClock() {
    const DateTime firstLaunch(2024, 5, 15, 12, 0, 0, 0, DateTimeKind::Utc);
    const TimeSpan away(_wallTicks);
    _wallTicks = TryParseNumber<std::int64_t>(KeyValueStore::GetString(WallClockKey)).value_or(firstLaunch.Ticks());
    _hasWallClock = true;
    MoveWallClock(away);
}

void Session::NoteWallClock() const {
    if (_hasWallClock) KeyValueStore::SetString(WallClockKey, std::to_string(_wallTicks));
}

void Session::MoveWallClock(TimeSpan span) {
    // Through the types that check their range.
    _wallTicks = _hasWallClock ? (DateTime(_wallTicks) + span).Ticks() : (TimeSpan(_wallTicks) + span).Ticks();
    NoteWallClock();
}

void Session::RunFrame() {
    ++_frameCount;
    RealTime::Set(Time());
    MoveWallClock(TimeSpan(TicksAt(_frameCount) - TicksAt(_frameCount - 1)));
    if (Application::IsPaused()) return;

    Frame::Run(1.0f / FramesPerSecond);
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

void Session::Tap(Vector2 point) { Drag(point, point, 0); }

void Session::Drag(Vector2 from, Vector2 to, double seconds) {
    Press(from);
    const int steps = std::max(FramesIn(seconds), from == to ? 0 : 1);
    for (int step = 1; step <= steps; ++step) MoveTo(Vector2::Lerp(from, to, static_cast<float>(step) / steps));
    Release();
}

void Session::Click(Ref<SceneNode> target) { Tap(Testing::ScreenCentreOf(target)); }

void Session::TapKey(KeyCode key) {
    for (const bool isDown : {true, false}) {
        Input::QueueKey(key, isDown);
        RunFrame();
    }
}

Ref<SceneObject> Session::FindInterfaceObject(std::string_view name) {
    const std::string ending = "/" + std::string(name);
    for (const Ref<Canvas>& canvas : Canvas::Roots())
        for (const Ref<RectTransform>& rect : canvas->GetComponentsInChildren<RectTransform>())
            if (("/" + rect->HierarchyPath()).ends_with(ending)) return rect->GetSceneObject();
    return nullptr;
}

}  // namespace Tavo::Playtest
