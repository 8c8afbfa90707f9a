/*
 * Tests grid cells against a box, and hashes and prints the box.
 */
#include "engine/base/maths/BoundsInt.h"

#include <fmt/format.h>

#include "engine/base/Hash.h"

namespace Tavo::inline Engine {

bool BoundsInt::Contains(const Vector3Int& cell) const {
    // Position 5 with size -2 holds cells 3 and 4, since Min and Max sort the corners. A size of 0
    // holds none.
    for (int axis = 0; axis < 3; ++axis)
        if (cell[axis] < Min()[axis] || cell[axis] >= Max()[axis]) return false;
    return true;
}

std::size_t BoundsInt::Hash() const { return HashOf(Position, Size); }

std::string BoundsInt::ToString() const {
    return fmt::format("Position: {}, Size: {}", Position.ToString(), Size.ToString());
}

}  // namespace Tavo::inline Engine
