#pragma once

#include "engine/base/numbers/Decimal.h"
#include "game/core/business/ItemBusinessBlockBase.h"

namespace Tavo::inline Engine {
class RichText;
}

namespace Tavo::Game {

/// Takes coins from the player who stands in it, until its block's price is paid and the next block unlocks.
///
/// Its template sets the mode `Stay`. The price is spread over `UnlockDuration` seconds of standing, one step of it
/// at each `EffectInterval`; stepping out starts the interval again.
class ItemUnlockBusinessBlock : public ItemBusinessBlockBase {
public:
    Ref<RichText> TextCost;
    /// Seconds in which the whole price is paid.
    int UnlockDuration = 0;

    Decimal RemainCost() const;

    void Init() override;
    void Refresh() override;
    /// Unlocks the next block, at no further charge, and lengthens the row.
    void UnLock();

    static void Describe(TypeBuilder<ItemUnlockBusinessBlock>& type);

protected:
    void OnTargetStay(Ref<Game::Player> player) override;
    void OnTargetExit(Ref<Game::Player> player) override;

private:
    void PayStep();

    float _payTimer = 0;
};

}  // namespace Tavo::Game
