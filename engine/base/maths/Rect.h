/*
 * An axis-aligned rectangle of floats, with tests for points and other rectangles. Only the lower
 * corner and the size are stored; the upper edges are worked out on each call. Writing X or Y
 * therefore moves the whole rectangle and does not stretch it.
 */
#pragma once

#include <cstddef>
#include <string>

#include "engine/base/maths/Vector2.h"

namespace Tavo::inline Engine {

template <class T>
class TypeBuilder;

/// A corner and a size.
struct Rect {
    float X = 0;
    float Y = 0;
    float Width = 0;
    float Height = 0;

    constexpr Rect() = default;
    constexpr Rect(float x, float y, float width, float height) : X(x), Y(y), Width(width), Height(height) {}
    constexpr Rect(const Vector2& position, const Vector2& size) : Rect(position.X, position.Y, size.X, size.Y) {}
    // Edges given in the wrong order are kept as a negative size, and such a rectangle contains no
    // point.
    static constexpr Rect MinMaxRect(float xMin, float yMin, float xMax, float yMax) {
        return {xMin, yMin, xMax - xMin, yMax - yMin};
    }

    constexpr float XMin() const { return X; }
    constexpr float YMin() const { return Y; }
    constexpr float XMax() const { return X + Width; }
    constexpr float YMax() const { return Y + Height; }
    constexpr Vector2 Position() const { return {X, Y}; }
    constexpr Vector2 Size() const { return {Width, Height}; }
    constexpr Vector2 Min() const { return {X, Y}; }
    constexpr Vector2 Max() const { return {XMax(), YMax()}; }
    constexpr Vector2 Center() const { return Position() + Size() / 2; }

    /// The lower edges are inside and the upper ones are not.
    constexpr bool Contains(const Vector2& p) const { return p.X >= X && p.X < XMax() && p.Y >= Y && p.Y < YMax(); }
    // Strict comparisons, so rectangles that only share an edge do not overlap: 0 to 2 and 2 to 4
    // fail because 2 < 2 is false.
    constexpr bool Overlaps(const Rect& r) const {
        return r.XMax() > X && r.X < XMax() && r.YMax() > Y && r.Y < YMax();
    }
    /// Has no width or no height if the two do not overlap.
    static Rect Intersection(const Rect& a, const Rect& b);

    constexpr bool operator==(const Rect&) const = default;
    std::size_t Hash() const;
    std::string ToString() const;
    static void Describe(TypeBuilder<Rect>& type);
};

}  // namespace Tavo::inline Engine
