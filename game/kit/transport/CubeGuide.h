#pragma once

#include "engine/render/DebugDraw.h"

namespace Tavo::Game {

/// Stands in for a solid cube among the debug lines: a cross on each face.
inline void DrawSolidCubeGuide(Vector3 center, float edge, Color color) {
    const float half = edge / 2;
    for (int axis = 0; axis < 3; ++axis)
        for (const float side : {-half, half})
            for (const float slope : {-half, half}) {
                Vector3 face = center, toCorner;
                face[axis] += side;
                toCorner[(axis + 1) % 3] = half;
                toCorner[(axis + 2) % 3] = slope;
                DebugDraw::Line(face - toCorner, face + toCorner, color);
            }
}

}  // namespace Tavo::Game
