/*
 * Names nine places in a rectangle, and turns each into a point in fractions of it.
 */
#pragma once

#include "engine/base/maths/Vector2.h"
#include "engine/reflect/EnumNames.h"

namespace Tavo::inline Engine {

enum class Alignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };
TAVO_ENUM(Alignment, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight)

/// From (0, 0) at the bottom left to (1, 1).
constexpr Vector2 PointOf(Alignment alignment) {
    const int index = static_cast<int>(alignment);
    // The names run in rows of three from the top: Right, 5, is column 2 of row 1 and gives (1,
    // 0.5).
    const int column = index % 3, row = index / 3;
    return {column / 2.0f, 1 - row / 2.0f};
}

}  // namespace Tavo::inline Engine
