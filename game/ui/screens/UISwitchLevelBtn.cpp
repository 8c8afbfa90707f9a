/*
 * Derives a target level from the current level's index and the button's mode, and uses it for the
 * label, the click and the check that allows the click.
 */
#include "game/ui/screens/UISwitchLevelBtn.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/text/TextGraphic.h"
#include "game/core/level/Level.h"
#include "game/core/level/LevelManager.h"
#include "game/core/save/SaveManager.h"

namespace Tavo::Game {

bool UISwitchLevelBtn::CanInteractable() {
    // The level is checked first because TargetLevelIndex reads the current level without a check
    // of its own.
    if (!UIButton::CanInteractable() || !HasLevel()) return false;
    // A MaxLevel of 0 or less means no upper limit. With a MaxLevel of 5, level 5 has no next, as
    // its target is 6.
    if (Mode == SwitchLevelType::Next) return Level()->MaxLevel <= 0 || TargetLevelIndex() <= Level()->MaxLevel;
    // Levels count from 1, so level 1 has no previous.
    return Mode == SwitchLevelType::Current || TargetLevelIndex() >= 1;
}

void UISwitchLevelBtn::Refresh(bool immediately) {
    UIButton::Refresh(immediately);
    if (TextLevel && HasLevel()) TextLevel->SetContent(Interactable ? std::to_string(TargetLevelIndex()) : "");
}

void UISwitchLevelBtn::OnClickImpl() {
    // The ground, the load and the masks are saved only on leaving a level and on pause.
    Save()->SaveSync();
    Level()->LevelStart(TargetLevelIndex());
}

bool UISwitchLevelBtn::HasLevel() { return Level() && CurrentLevel(); }

int UISwitchLevelBtn::TargetLevelIndex() {
    const int step = Mode == SwitchLevelType::Next ? 1 : Mode == SwitchLevelType::Previous ? -1 : 0;
    return CurrentLevel()->Index + step;
}

void UISwitchLevelBtn::Describe(TypeBuilder<UISwitchLevelBtn>& type) {
    type.Base<UIButton>().Field("Mode", &UISwitchLevelBtn::Mode).Field("TextLevel", &UISwitchLevelBtn::TextLevel);
}

}  // namespace Tavo::Game
