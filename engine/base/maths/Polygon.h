#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/base/maths/Vector2.h"

namespace Tavo::inline Engine::Polygon {

/// Positive for an outline that runs counter-clockwise.
float SignedArea(std::span<const Vector2> outline);

/// Cuts an outline, which may be concave, into triangles that run the same way round as it does. Throws ArgumentError
/// for one that cannot be cut because it crosses itself.
std::vector<std::array<int, 3>> Triangulate(std::span<const Vector2> outline);

}  // namespace Tavo::inline Engine::Polygon
