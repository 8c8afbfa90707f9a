/*
 * Numbers the kinds of phase that a block can have, and lists their names again for reflection.
 */
#pragma once

#include "engine/reflect/EnumNames.h"

namespace Tavo::Game {

/// Saved records store the numbers.
enum class WorldBlockPhaseType {
    UnDefine = -1,
    Empty = 0,
    Grass = 10,
    Plow = 20,
    Plant = 30,
    Gain = 40,
    Ore = 100,
    Building = 1000,
};
TAVO_ENUM(WorldBlockPhaseType, UnDefine, Empty, Grass, Plow, Plant, Gain, Ore, Building)

}  // namespace Tavo::Game
