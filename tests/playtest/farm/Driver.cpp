/*
 * Drives the train by holding a finger on the screen and moving it around the centre like a stick.
 * `DriveTo` takes the route leg by leg, and `DriveStraightTo` steers frame by frame until it
 * arrives, is interrupted or gets stuck. `_isFingerDown` pairs each press with one release,
 * whichever method lifts the finger.
 */
#include "tests/playtest/farm/Driver.h"

#include <algorithm>

#include "engine/platform/window/Screen.h"
#include "game/kit/player/Player.h"
#include "game/kit/player/PlayerMove.h"
#include "game/ui/screens/UIReady.h"
#include "tests/playtest/Session.h"
#include "tests/playtest/farm/Route.h"
#include "tests/support/game/Farm.h"

namespace Tavo::Playtest {

namespace {

/// In pixels: so short a drag that an anchor which follows the finger stays where it is.
constexpr float StickLength = 40;
/// For so many frames the train may come no nearer.
constexpr int Patience = 30;

Vector2 StickCentre() { return Screen::Size() / 2; }

}  // namespace

Driver::Driver(Session& session, double seconds, Condition isDone)
    : _session(session), _endTime(session.Time() + seconds), _isDone(std::move(isDone)) {}

bool Driver::IsOver() const { return _session.Time() >= _endTime || (_isDone && _isDone()); }

bool Driver::GetGoing() {
    while (!Farm::CanSteer() && !IsOver()) {
        LiftFinger();
        if (Farm::Page().As<Game::UIReady>())
            _session.Tap(StickCentre());
        else
            _session.RunFrame();
    }
    return Farm::CanSteer();
}

bool Driver::DriveTo(Vector2 target, const Condition& until) {
    return std::ranges::all_of(RouteTo(target), [&](Vector2 point) { return DriveStraightTo(point, until); });
}

bool Driver::DriveStraightTo(Vector2 target, const Condition& until) {
    float nearest = std::numeric_limits<float>::infinity();
    for (int idleFrames = 0; idleFrames < Patience; ++idleFrames) {
        const Vector2 way = target - Farm::TrainPosition();
        const float step = Game::EntityBase::Player()->Move->MoveSpeedActually() / Session::FramesPerSecond;
        // One frame's travel is the tolerance, as a finer one could be overshot. The finger stays
        // down, so the next leg follows without a halt.
        if (way.Magnitude() <= step) return true;
        if (!Farm::CanSteer()) break;
        if (IsOver() || (until && until())) return false;

        if (way.Magnitude() < nearest - step / 4) {
            nearest = way.Magnitude();
            // The loop raises this to 1 at once, so 29 further frames without progress end the
            // drive. Gains of up to a quarter step do not count, or jitter against a wall would
            // pass for progress.
            idleFrames = 0;
        }
        Steer(way.Normalized());
    }
    // The control may have forgotten this touch.
    LiftFinger();
    return false;
}

void Driver::Steer(Vector2 direction) {
    // The first call only presses at the centre; the direction takes effect from the second. With
    // the centre at (640, 360), direction (1, 0) moves the finger to (680, 360).
    if (std::exchange(_isFingerDown, true))
        _session.MoveTo(StickCentre() + direction * StickLength);
    else
        _session.Press(StickCentre());
}

void Driver::Wait(double seconds, const Condition& until) {
    const double end = _session.Time() + seconds;
    LiftFinger();
    while (_session.Time() < end && !IsOver() && !(until && until())) _session.RunFrame();
}

void Driver::LiftFinger() {
    if (std::exchange(_isFingerDown, false)) _session.Release();
}

}  // namespace Tavo::Playtest
