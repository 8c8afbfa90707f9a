/*
 * Moves coins from the save into a block's price while the user stands in the item. OnTargetStay
 * turns the time stood into a number of steps, PayStep pays each, and UnLock runs when nothing
 * remains. The amount paid belongs to this block's info, but the unlock flag to the next block's.
 */
#include "game/core/business/ItemUnlockBusinessBlock.h"

#include "engine/ui/text/RichText.h"
#include "game/core/business/BusinessBlockInfo.h"

namespace Tavo::Game {

Decimal ItemUnlockBusinessBlock::RemainCost() const { return Data()->CostCoin - Info()->UnLockSpent; }

void ItemUnlockBusinessBlock::Init() {
    ItemBusinessBlockBase::Init();
    _payTimer = 0;
    Refresh();
}

void ItemUnlockBusinessBlock::Refresh() { TextCost->SetContent(RemainCost().ToString()); }

void ItemUnlockBusinessBlock::OnTargetStay(Ref<Game::Player> player) {
    ItemBusinessBlockBase::OnTargetStay(player);
    if (player->IsAI()) return;
    // The stay hook comes at every physics step; the price goes in one step per interval of the stay.
    for (int due = CountStay(_payTimer); due > 0; --due) PayStep();
}

void ItemUnlockBusinessBlock::OnTargetExit(Ref<Game::Player> player) {
    ItemBusinessBlockBase::OnTargetExit(player);
    // Another player's leaving must not restart the interval of the user who still stands here.
    if (player && !player->IsAI()) _payTimer = 0;
}

void ItemUnlockBusinessBlock::PayStep() {
    auto& coin = Save()->Coin;
    // Also ends the steps still due in OnTargetStay's loop after one of them has unlocked the
    // block.
    if (coin.Value() <= 0 || NextInfo()->UnLock) return;

    // Compared as floats, since the step of a template without a duration is infinite.
    const float step = static_cast<float>(Data()->CostCoin) / (static_cast<float>(UnlockDuration) / EffectInterval);
    // A price of 100 over 5 seconds at an interval of 0.5 makes steps of 10; with 4 remaining, 4
    // is paid. The inner minimum guards against rounding in the float comparison.
    Decimal payment = step < static_cast<float>(RemainCost()) ? std::min(Decimal(step), RemainCost()) : RemainCost();
    // A short purse pays whole coins only: with 7.6 coins and 10 due, 7 is paid and 0.6 is kept.
    if (payment > coin.Value()) payment = coin.Value().Floor();

    coin.SetValue(coin - payment);
    Info()->UnLockSpent += payment;
    Info()->Store();
    Refresh();
    if (RemainCost() <= 0) UnLock();
}

void ItemUnlockBusinessBlock::UnLock() {
    // UnLock is public, and a second call would advance BusinessBlockIndex twice for one block.
    if (NextInfo()->UnLock) return;
    ++Save()->BusinessBlockIndex;
    NextInfo()->UnLock = true;
    NextInfo()->Save();
    // Comes after the flag is set, because a block counts as the last while its next one is
    // locked.
    CurrentLevel()->RefreshBusinessBlocks();
}

void ItemUnlockBusinessBlock::Describe(TypeBuilder<ItemUnlockBusinessBlock>& type) {
    type.Base<ItemBusinessBlockBase>()
        .Field("TextCost", &ItemUnlockBusinessBlock::TextCost)
        .Field("UnlockDuration", &ItemUnlockBusinessBlock::UnlockDuration);
}

}  // namespace Tavo::Game
