/*
 * Merges, transforms and tests boxes held as a centre and half sizes, going over to corners where
 * minima and maxima are compared. A point is handled as a box of zero size, so it shares the code
 * for boxes.
 */
#include "engine/base/maths/Bounds.h"

#include <fmt/format.h>

#include "engine/base/Hash.h"
#include "engine/base/maths/Matrix4x4.h"

namespace Tavo::inline Engine {

void Bounds::Encapsulate(const Vector3& point) { Encapsulate({point, Vector3::Zero()}); }

// A default box is a point at the origin, not an empty set. Start a union from its first item, or
// the origin gets included.
void Bounds::Encapsulate(const Bounds& other) {
    *this = MinMax(Vector3::Min(Min(), other.Min()), Vector3::Max(Max(), other.Max()));
}

Bounds Bounds::Transformed(const Matrix4x4& matrix) const {
    const auto& [x, y, z, w] = matrix.Columns;
    // Absolute values add up the farthest reach of the three turned half axes. A quarter turn
    // about Z takes extents (1, 2, 3) to (2, 1, 3).
    const auto reach = [this](float a, float b, float c) {
        return std::abs(a) * Extents.X + std::abs(b) * Extents.Y + std::abs(c) * Extents.Z;
    };
    // The fields are set directly because the constructor takes a full size and would halve the
    // extents.
    Bounds result;
    result.Center = matrix.MultiplyPoint3x4(Center);
    result.Extents = {reach(x.X, y.X, z.X), reach(x.Y, y.Y, z.Y), reach(x.Z, y.Z, z.Z)};
    return result;
}

bool Bounds::Intersects(const Bounds& other) const {
    const Vector3 low = Vector3::Max(Min(), other.Min());
    const Vector3 high = Vector3::Min(Max(), other.Max());
    return low.X <= high.X && low.Y <= high.Y && low.Z <= high.Z;
}

std::optional<float> Bounds::IntersectRay(const Ray& ray) const {
    float enter = -Mathf::Infinity;
    float leave = Mathf::Infinity;
    for (int axis = 0; axis < 3; ++axis) {
        const float offset = Center[axis] - ray.Origin[axis];
        const float speed = ray.Direction[axis];
        // A ray parallel to these faces cannot be divided by its speed. It misses if it runs
        // outside them; otherwise this axis sets no limit.
        if (speed == 0) {
            if (std::abs(offset) > Extents[axis]) return std::nullopt;
            continue;
        }
        // An offset of 5, an extent of 1 and a speed of 1 give entry at 4 and exit at 6. The box
        // is hit while the ray is within all three ranges.
        const float reach = Extents[axis] / std::abs(speed);
        enter = std::max(enter, offset / speed - reach);
        leave = std::min(leave, offset / speed + reach);
    }
    if (enter > leave || leave < 0) return std::nullopt;
    return enter;
}

std::size_t Bounds::Hash() const { return HashOf(Center, Extents); }

std::string Bounds::ToString() const {
    return fmt::format("Center: {}, Extents: {}", Center.ToString(), Extents.ToString());
}

}  // namespace Tavo::inline Engine
