#pragma once

#include "engine/base/numbers/Decimal.h"
#include "game/core/business/ItemBusinessBlockBase.h"

namespace Tavo::inline Engine {
class RichText;
}

namespace Tavo::Game {

/// Takes coins from the player who stands in it, until its block's price is paid and the next block unlocks.
///
/// It pays in every physics step of a stay, so its template sets the mode `Stay` and `EffectInterval` to that step.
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
};

}  // namespace Tavo::Game
