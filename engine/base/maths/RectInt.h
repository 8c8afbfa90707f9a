/*
 * An axis-aligned rectangle on whole numbers, stored as a lower corner and a size. The upper edges
 * are computed and lie one past the last cell inside, so X 2 with Width 3 covers 2, 3 and 4.
 */
#pragma once

#include <cstddef>
#include <string>

#include "engine/base/maths/Vector2Int.h"

namespace Tavo::inline Engine {

template <class T>
class TypeBuilder;

/// A corner and a size.
struct RectInt {
    int X = 0;
    int Y = 0;
    int Width = 0;
    int Height = 0;

    constexpr RectInt() = default;
    constexpr RectInt(int x, int y, int width, int height) : X(x), Y(y), Width(width), Height(height) {}
    constexpr RectInt(const Vector2Int& position, const Vector2Int& size)
        : RectInt(position.X, position.Y, size.X, size.Y) {}
    static constexpr RectInt MinMaxRect(int xMin, int yMin, int xMax, int yMax) {
        return {xMin, yMin, xMax - xMin, yMax - yMin};
    }

    constexpr int XMin() const { return X; }
    constexpr int YMin() const { return Y; }
    // The sum must fit in an int, as signed overflow is undefined.
    constexpr int XMax() const { return X + Width; }
    constexpr int YMax() const { return Y + Height; }
    constexpr Vector2Int Position() const { return {X, Y}; }
    constexpr Vector2Int Size() const { return {Width, Height}; }
    constexpr Vector2Int Min() const { return {X, Y}; }
    constexpr Vector2Int Max() const { return {XMax(), YMax()}; }
    // Converted to floats before halving, so odd sizes keep their half: X 0 with Width 3 gives
    // 1.5.
    constexpr Vector2 Center() const { return Vector2(Position()) + Vector2(Size()) / 2; }

    /// The lower edges are inside and the upper ones are not.
    constexpr bool Contains(const Vector2Int& p) const { return p.X >= X && p.X < XMax() && p.Y >= Y && p.Y < YMax(); }
    // Sharing an edge is not enough, but a rectangle of no size overlaps one that it lies strictly
    // inside.
    constexpr bool Overlaps(const RectInt& r) const {
        return r.XMax() > X && r.X < XMax() && r.YMax() > Y && r.Y < YMax();
    }

    constexpr bool operator==(const RectInt&) const = default;
    std::size_t Hash() const;
    std::string ToString() const;
    static void Describe(TypeBuilder<RectInt>& type);
};

}  // namespace Tavo::inline Engine
