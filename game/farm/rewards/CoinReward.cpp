#include "game/farm/rewards/CoinReward.h"

#include "game/core/save/SaveManager.h"
#include "game/ui/fly/UIFlyIcon.h"

namespace Tavo::Game {

void FlyCoinReward(int amount, Vector3 startPos, int iconCount, Action onArrived) {
    // Paid before the icons fly, in the same frame as whatever earned it, so that no save holds one without the other.
    const Ref<SaveManager> save = SaveManager::Ins();
    save->Coin.SetValue(save->Coin + amount);
    if (const Ref<UIFlyIcon> icons = UIFlyIcon::Ins())
        icons->Fly(UIFlyIcon::Coin, startPos, iconCount, {}, onArrived);
    else if (onArrived)
        onArrived();
}

}  // namespace Tavo::Game
