/*
 * Intersects rays with a plane, and hashes and prints planes.
 */
#include "engine/base/maths/Plane.h"

#include <fmt/format.h>

#include "engine/base/Hash.h"

namespace Tavo::inline Engine {

std::optional<float> Plane::Raycast(const Ray& ray) const {
    const float approach = Vector3::Dot(ray.Direction, Normal);
    // A ray parallel to the plane never counts as a hit, even when it lies in it.
    if (approach == 0) return std::nullopt;
    const float distance = -GetDistanceToPoint(ray.Origin) / approach;
    // An origin exactly on the plane gives 0, which is also no hit.
    return distance > 0 ? std::optional(distance) : std::nullopt;
}

std::size_t Plane::Hash() const { return HashOf(Normal, Distance); }

std::string Plane::ToString() const { return fmt::format("(normal:{}, distance:{:.2f})", Normal.ToString(), Distance); }

}  // namespace Tavo::inline Engine
