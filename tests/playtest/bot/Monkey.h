#pragma once

#include "engine/base/random/RandomSource.h"
#include "tests/playtest/farm/Driver.h"

namespace Tavo::Playtest {

/// Does things at random: taps, drags, keys, pauses, buttons and drives into buildings and areas.
class Monkey {
public:
    Monkey(Session& session, double seconds) : _session(session), _driver(session, seconds) {}

    /// Throws as soon as the coins are negative, or the game page has held the train for longer than any shop would.
    void Play();

private:
    void Tap();
    void Drag();
    void TapKey();
    void Pause();
    void ClickButton();
    void DriveIntoBuilding();
    void DriveIntoArea();

    void DriveTo(Vector2 place);
    void CheckGame();
    Vector2 ScreenPoint();
    /// From 0 up to `longest`.
    double Seconds(double longest) { return _random.NextDouble() * longest; }

    template <class TItems>
    auto OneOf(const TItems& items) {
        return items[_random.Next(static_cast<int>(std::size(items)))];
    }

    Session& _session;
    Driver _driver;
    RandomSource _random;
    double _heldSince = 0;
};

}  // namespace Tavo::Playtest
