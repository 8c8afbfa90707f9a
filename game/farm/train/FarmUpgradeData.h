#pragma once

#include "game/core/upgrade/UpgradeData.h"

namespace Tavo::Game {

// The rows of the farm's four upgrade tables, which every level lists.

/// `Value` is how many products the train carries.
class PlayerCapacityData : public CostUpgradeData {};
/// `Value`, rounded, is the train's speed in units a second.
class PlayerMoveSpeedData : public CostUpgradeData {};
/// The row's position picks the variant of each tool.
class PlayerWorkSizeData : public CostUpgradeData {};
/// `Value` is how many of each product the storage holds.
class StoreCapacityData : public CostUpgradeData {};

/// The row in force in the running level.
template <class TRow>
Shared<TRow> CurrentUpgrade();

}  // namespace Tavo::Game
