/*
 * Answers a human player's touch either with the buff page or, early in the game, with the buff
 * itself. Leaving restarts the hold-off and starts two separate delays, one closing the page and
 * one ending the offer.
 */
#include "game/kit/items/ItemRvBuff.h"

#include "framework/extension/scene/ScriptExtension.h"
#include "game/core/app/AppManager.h"
#include "game/core/app/RealTimeHoldOff.h"
#include "game/core/save/SaveManager.h"
#include "game/kit/buffs/PlayerBuff.h"
#include "game/kit/buffs/UIRvBuff.h"
#include "game/ui/pages/UIController.h"

namespace Tavo::Game {

void ItemRvBuff::OnTargetEffect(Ref<Game::Player> target) {
    if (target->IsAI() || !PassRealTimeHoldOff(_lastShowTime, _showInterval)) return;
    // From level index 2 on, the page receives this item and the method returns before `Complete`
    // and `DeSpawn`, so the item stays.
    if (Save()->LevelIndex.Value() > 1) {
        UI()->Show<UIRvBuff>(Ref<ItemRvBuff>(this));
        return;
    }
    target->Buff->AddBuff(Type, Duration, {Engine::Value(Args)});
    Complete();
    DeSpawn();
}

void ItemRvBuff::OnTargetExit(Ref<Game::Player> target) {
    ItemBuff::OnTargetExit(target);
    if (!target || target->IsAI()) return;
    _lastShowTime = RealTimeNow();
    // Runs on the app rather than on the item, so closing the page does not hang on the item's own
    // life.
    Extension::ExecuteDelay(
        App(), [] { UI()->Hide<UIRvBuff>(); }, AutoHideDuration);
    Extension::ExecuteDelay(
        this, [this] { Active = false; }, AutoDeActiveDuration);
}

void ItemRvBuff::Describe(TypeBuilder<ItemRvBuff>& type) {
    type.Base<ItemBuff>()
        .Field("AutoDeActiveDuration", &ItemRvBuff::AutoDeActiveDuration)
        .Field("AutoHideDuration", &ItemRvBuff::AutoHideDuration);
}

}  // namespace Tavo::Game
