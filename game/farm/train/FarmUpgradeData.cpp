/*
 * Finds the upgrade row in force by row type and the running level's save key.
 */
#include "game/farm/train/FarmUpgradeData.h"

#include "game/core/level/Level.h"
#include "game/core/upgrade/UpgradeManager.h"

namespace Tavo::Game {

template <class TRow>
Shared<TRow> CurrentUpgrade() {
    return EntityBase::Upgrade()->GetInfo<TRow>(EntityBase::CurrentLevel()->SaveKey)->Current();
}

// The template's body is visible only here, so each row type needs its own instantiation to link.
template Shared<PlayerCapacityData> CurrentUpgrade();
template Shared<PlayerMoveSpeedData> CurrentUpgrade();
template Shared<PlayerWorkSizeData> CurrentUpgrade();
template Shared<StoreCapacityData> CurrentUpgrade();

}  // namespace Tavo::Game
