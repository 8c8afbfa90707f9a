#pragma once

#include "game/core/save/UnLockableSaveInfoList.h"

namespace Tavo::Game {

/// A row of the business blocks' table: the price that a block collects for the next.
class BusinessBlockData : public CostUpgradeData {};

/// `UnLockSpent` counts what was paid on this block, towards the next.
class BusinessBlockInfo : public UnLockableSaveInfoList<BusinessBlockInfo, BusinessBlockData> {};

}  // namespace Tavo::Game
