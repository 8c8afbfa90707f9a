#pragma once

#include <cstddef>
#include <string>

#include "engine/base/maths/Vector3Int.h"

namespace Tavo::inline Engine {

template <class T>
class TypeBuilder;

/// A box of grid cells.
struct BoundsInt {
    Vector3Int Position;
    Vector3Int Size;

    constexpr Vector3Int Min() const { return Vector3Int::Min(Position, Position + Size); }
    constexpr Vector3Int Max() const { return Vector3Int::Max(Position, Position + Size); }
    constexpr Vector3 Center() const { return Vector3(Position) + Vector3(Size) / 2; }
    /// The lower faces are inside and the upper ones are not.
    bool Contains(const Vector3Int& cell) const;

    constexpr bool operator==(const BoundsInt&) const = default;
    std::size_t Hash() const;
    std::string ToString() const;
    static void Describe(TypeBuilder<BoundsInt>& type);
};

}  // namespace Tavo::inline Engine
