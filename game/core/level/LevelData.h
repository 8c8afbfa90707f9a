#pragma once

#include "game/core/upgrade/UpgradeData.h"

namespace Tavo::Game {

/// A row of the level table.
class LevelData : public CostUpgradeData {};

}  // namespace Tavo::Game
