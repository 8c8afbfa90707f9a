#include "game/core/business/ItemUnlockBusinessBlock.h"

#include "engine/ui/text/RichText.h"
#include "game/core/business/BusinessBlockInfo.h"

namespace Tavo::Game {

Decimal ItemUnlockBusinessBlock::RemainCost() const { return Data()->CostCoin - Info()->UnLockSpent; }

void ItemUnlockBusinessBlock::Init() {
    ItemBusinessBlockBase::Init();
    Refresh();
}

void ItemUnlockBusinessBlock::Refresh() { TextCost->SetContent(RemainCost().ToString()); }

void ItemUnlockBusinessBlock::OnTargetStay(Ref<Game::Player> player) {
    ItemBusinessBlockBase::OnTargetStay(player);
    auto& coin = Save()->Coin;
    if (player->IsAI() || coin.Value() <= 0 || NextInfo()->UnLock) return;

    // Compared as floats, since the step of a template without a duration is infinite.
    const float step = static_cast<float>(Data()->CostCoin) / (static_cast<float>(UnlockDuration) / EffectInterval);
    Decimal payment = step < static_cast<float>(RemainCost()) ? std::min(Decimal(step), RemainCost()) : RemainCost();
    if (payment > coin.Value()) payment = coin.Value().Floor();

    coin.SetValue(coin - payment);
    Info()->UnLockSpent += payment;
    Info()->Store();
    Refresh();
    if (RemainCost() <= 0) UnLock();
}

void ItemUnlockBusinessBlock::UnLock() {
    if (NextInfo()->UnLock) return;
    ++Save()->BusinessBlockIndex;
    NextInfo()->UnLock = true;
    NextInfo()->Save();
    CurrentLevel()->RefreshBusinessBlocks();
}

void ItemUnlockBusinessBlock::Describe(TypeBuilder<ItemUnlockBusinessBlock>& type) {
    type.Base<ItemBusinessBlockBase>()
        .Field("TextCost", &ItemUnlockBusinessBlock::TextCost)
        .Field("UnlockDuration", &ItemUnlockBusinessBlock::UnlockDuration);
}

}  // namespace Tavo::Game
