#pragma once

#include "game/kit/items/ItemBaseOf.h"

namespace Tavo::inline Engine {
class RichText;
}  // namespace Tavo::inline Engine

namespace Tavo::Game {

/// Changes the player's points to `MultiplyValue` times them plus `AddValue`, towards zero. An invincible player
/// loses none.
class ItemPoint : public ItemBaseOf<Player> {
public:
    int AddValue = 0;
    float MultiplyValue = 1;
    Ref<RichText> Text;  ///< Shows `TextValue`.
    bool ShowTip = false;
    Color GoodTipColor;  ///< For a gain; no change counts as a loss.
    Color BadTipColor;

    /// "＋3", "－3", "×2" or "÷2", made at creation.
    const std::string& TextValue() const { return _textValue; }

    void OnCreated() override;

    static void Describe(TypeBuilder<ItemPoint>& type);

protected:
    void OnTargetEffect(Ref<Game::Player> target) override;

private:
    std::string _textValue;
};

}  // namespace Tavo::Game
