#include "game/kit/items/ItemCurrency.h"

#include "game/core/save/SaveManager.h"
#include "game/ui/fly/UIFlyIcon.h"

namespace Tavo::Game {

void ItemCurrency::OnTargetEffect(Ref<Game::Player> target) {
    if (target->IsAI()) return;
    const Action earn(this, &ItemCurrency::EarnOne);
    if (const Ref<UIFlyIcon> icons = UIFlyIcon::Ins()) {
        icons->Fly(IconIndex(), WorldToUIPosition(), Value, earn);
        return;
    }
    // Without the layer nothing would land, and the reward would be lost.
    for (int i = 0; i < Value; ++i) earn();
}

void ItemCurrency::Describe(TypeBuilder<ItemCurrency>& type) {
    type.Base<ItemBaseOf<Game::Player>>().Field("Value", &ItemCurrency::Value);
}

int ItemCoin::IconIndex() const { return UIFlyIcon::Coin; }
void ItemCoin::EarnOne() { Save()->Coin.SetValue(Save()->Coin.Value() + 1); }

int ItemDiamond::IconIndex() const { return UIFlyIcon::Diamond; }
void ItemDiamond::EarnOne() { Save()->Diamond.SetValue(Save()->Diamond.Value() + 1); }

int ItemKey::IconIndex() const { return UIFlyIcon::Key; }
void ItemKey::EarnOne() { Save()->Key.SetValue(Save()->Key.Value() + 1); }

}  // namespace Tavo::Game
