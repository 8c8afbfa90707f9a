/*
 * Plays the game at random to see whether it breaks. Each turn draws one trick, waits a moment and
 * then checks the game, until the driver's time is over. Taps, keys and pauses go straight to the
 * session, while waits and drives go through the driver.
 */
#include "tests/playtest/bot/Monkey.h"

#include "engine/platform/window/Screen.h"
#include "engine/ui/controls/Button.h"
#include "game/farm/buildings/BuildingBase.h"
#include "game/farm/map/WorldMapArea.h"
#include "game/farm/pages/UIGame.h"
#include "tests/playtest/Session.h"
#include "tests/support/game/Farm.h"

namespace Tavo::Playtest {

using namespace Game;

void Monkey::Play() {
    constexpr void (Monkey::*Tricks[])() = {&Monkey::Tap,          &Monkey::Drag,        &Monkey::TapKey,
                                            &Monkey::Pause,        &Monkey::ClickButton, &Monkey::DriveIntoBuilding,
                                            &Monkey::DriveIntoArea};
    // The session may have run for a while already. If play began at 200 seconds, a start of 0
    // would look like a hold of 200.
    _heldSince = _session.Time();
    // The product of two draws leans towards 0 and averages about a quarter of a second.
    while (!_driver.IsOver()) {
        (this->*OneOf(Tricks))();
        // Often no time at all, to catch pages and flights half way.
        _driver.Wait(Seconds(1) * Seconds(1));
        CheckGame();
    }
}

void Monkey::Tap() { _session.Tap(ScreenPoint()); }

void Monkey::Drag() {
    const Vector2 from = ScreenPoint(), to = ScreenPoint();
    _session.Drag(from, to, Seconds(2));
}

void Monkey::TapKey() {
    constexpr KeyCode Keys[] = {KeyCode::Escape, KeyCode::Backspace, KeyCode::Return,    KeyCode::Space,
                                KeyCode::Up,     KeyCode::W,         KeyCode::MouseRight};
    _session.TapKey(OneOf(Keys));
}

void Monkey::Pause() {
    _session.SetPaused(true);
    _driver.Wait(Seconds(2));
    _session.SetPaused(false);
}

void Monkey::ClickButton() {
    if (!Farm::Page()) return;
    // OneOf needs at least one item to draw from, hence the check for an empty list.
    if (const auto buttons = Farm::Page()->GetComponentsInChildren<Button>(); !buttons.IsEmpty())
        _session.Click(OneOf(buttons));
}

void Monkey::DriveIntoBuilding() {
    if (!Farm::CanSteer()) return;
    if (const auto buildings = Farm::Buildings(); !buildings.IsEmpty()) DriveTo(Farm::PlaceOf(*OneOf(buildings)));
}

void Monkey::DriveIntoArea() {
    // Locked areas are drawn as well as open ones.
    if (!Farm::CanSteer() || Farm::Areas().IsEmpty()) return;
    const Rect ground = Farm::GroundOf(*OneOf(Farm::Areas()));
    DriveTo({ground.X + ground.Width * _random.NextFloat(), ground.Y + ground.Height * _random.NextFloat()});
}

void Monkey::DriveTo(Vector2 place) {
    // The limit of up to 15 seconds ends a drive that is blocked on its way.
    const double end = _session.Time() + Seconds(15);
    _driver.DriveTo(place, [&] { return _session.Time() >= end; });
}

// Runs between tricks and not on each frame, so a state that comes and goes within one trick is
// not noticed.
void Monkey::CheckGame() {
    constexpr double LongestHold = 120;
    if (Farm::Coins() < 0) throw Error("The coins are negative.");
    // Another page in front may rightly stop the train, so only the game page, or no page at all,
    // counts as a hold.
    const bool isHeld = !Farm::CanSteer() && (!Farm::Page() || Farm::Page().As<UIGame>());
    if (!isHeld) _heldSince = _session.Time();
    // If the train was last seen free at 100 seconds, a check at 220 still passes and one at 221
    // throws.
    if (_session.Time() - _heldSince > LongestHold)
        throw Error("The train cannot move, and no page is there to close.");
}

Vector2 Monkey::ScreenPoint() {
    return {Screen::Size().X * _random.NextFloat(), Screen::Size().Y * _random.NextFloat()};
}

}  // namespace Tavo::Playtest
