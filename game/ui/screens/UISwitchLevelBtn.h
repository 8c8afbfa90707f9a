#pragma once

#include "game/ui/buttons/UIButton.h"

namespace Tavo::inline Engine {
class TextGraphic;
}  // namespace Tavo::inline Engine

namespace Tavo::Game {

enum class SwitchLevelType { Previous = 0, Next = 1, Current = 2 };
TAVO_ENUM(SwitchLevelType, Previous, Next, Current)

/// Saves the current level and starts it again, or one of its neighbours.
class UISwitchLevelBtn : public UIButton {
public:
    SwitchLevelType Mode = SwitchLevelType::Previous;
    Ref<TextGraphic> TextLevel;  ///< Shows the level that it leads to, or nothing when there is none.

    bool CanInteractable() override;
    void Refresh(bool immediately) override;
    void OnClickImpl() override;

    static void Describe(TypeBuilder<UISwitchLevelBtn>& type);

private:
    bool HasLevel();
    int TargetLevelIndex();
};

}  // namespace Tavo::Game
