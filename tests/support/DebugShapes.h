#pragma once

#include <algorithm>

#include "engine/render/DebugDraw.h"

namespace Tavo::Testing {

/// How much of the frame's debug faces is drawn in `color`: their summed area in the world.
inline float FilledArea(const Color& color) {
    float area = 0;
    for (const DebugTriangle& triangle : DebugDraw::Triangles())
        if (triangle.Color == color)
            area += Vector3::Cross(triangle.B - triangle.A, triangle.C - triangle.A).Magnitude() / 2;
    return area;
}

/// How many of the frame's debug lines are drawn in `color`.
inline int LinesIn(const Color& color) {
    return static_cast<int>(std::ranges::count(DebugDraw::Lines(), color, &DebugLine::Color));
}

}  // namespace Tavo::Testing
