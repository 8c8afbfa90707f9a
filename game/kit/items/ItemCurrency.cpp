/*
 * Pays out a currency one unit at a time, through a callback handed to the flying icons or run
 * directly when there is no icon layer. `IconIndex` of the concrete item selects both the icon's
 * target and the saved amount.
 */
#include "game/kit/items/ItemCurrency.h"

#include "game/core/save/SaveManager.h"
#include "game/ui/fly/UIFlyIcon.h"

namespace Tavo::Game {

namespace {

void EarnOne(int iconIndex) {
    const Ref<SaveManager> save = SaveManager::Ins();
    switch (iconIndex) {
        case UIFlyIcon::Coin: save->Coin.SetValue(save->Coin.Value() + 1); break;
        case UIFlyIcon::Diamond: save->Diamond.SetValue(save->Diamond.Value() + 1); break;
        case UIFlyIcon::Key: save->Key.SetValue(save->Key.Value() + 1); break;
        // A new currency needs its own case above, or its payment ends here.
        default: throw OutOfRangeError("There is no currency at fly-icon target " + std::to_string(iconIndex));
    }
}

}  // namespace

void ItemCurrency::OnTargetEffect(Ref<Game::Player> target) {
    if (target->IsAI()) return;
    // Captures the index by value and not the item, because an icon may land after the item has
    // been destroyed.
    const Action earn = [index = IconIndex()] { EarnOne(index); };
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
int ItemDiamond::IconIndex() const { return UIFlyIcon::Diamond; }
int ItemKey::IconIndex() const { return UIFlyIcon::Key; }

}  // namespace Tavo::Game
