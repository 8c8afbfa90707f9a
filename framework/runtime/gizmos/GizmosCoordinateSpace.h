#pragma once

#include "engine/reflect/EnumNames.h"

namespace Tavo::Render {

// Whether a marker takes its place (`Space`) and its axes (`Direction`) from the world or from its object.
enum class GizmosCoordinateSpace { World = 0, Local = 1 };
TAVO_ENUM(GizmosCoordinateSpace, World, Local)
enum class GizmosCoordinateDirection { World = 0, Local = 1 };
TAVO_ENUM(GizmosCoordinateDirection, World, Local)

}  // namespace Tavo::Render
