#include "game/farm/rewards/CoinReward.h"

#include <utility>

#include "game/core/save/SaveManager.h"
#include "game/ui/fly/UIFlyIcon.h"

namespace Tavo::Game {

namespace {

/// Coins that have been earned and not yet added.
struct PendingCoins : Object {
    int Amount = 0;
    Action PayOnSave;

    void Pay() {
        const Ref<SaveManager> save = SaveManager::Ins();
        if (!PayOnSave || !save) return;
        save->BeforeSave -= std::exchange(PayOnSave, nullptr);
        save->Coin.SetValue(save->Coin + Amount);
    }
};

}  // namespace

void FlyCoinReward(int amount, Vector3 startPos, int iconCount, Action onArrived) {
    // The save's listener owns it too, so the coins outlive a flight that is cut short.
    const auto coins = MakeShared<PendingCoins>();
    coins->Amount = amount;
    coins->PayOnSave = [coins] { coins->Pay(); };
    SaveManager::Ins()->BeforeSave += coins->PayOnSave;

    const auto arrive = [coins, onArrived = std::move(onArrived)] {
        coins->Pay();
        if (onArrived) onArrived();
    };
    if (const Ref<UIFlyIcon> icons = UIFlyIcon::Ins())
        icons->Fly(UIFlyIcon::Coin, startPos, iconCount, {}, arrive);
    else
        arrive();
}

}  // namespace Tavo::Game
