#pragma once

#include "engine/base/maths/Color32.h"
#include "engine/base/maths/Vector3.h"

namespace Tavo::inline Engine {

/// How the edge of a glyph or a rounded panel is found while drawing. Lengths are in the graphic's local units.
struct UIEdge {
    Vector2 Point;         ///< Where the vertex lies from the shape's centre, whatever is later done to its position.
    Vector2 HalfSize;      ///< Zero unless the shape is a rounded panel.
    float Radius = 0;      ///< Of the panel's corners.
    float Ring = 0;        ///< Above 0 the panel is hollow, with a rim this wide.
    float Grow = 0;        ///< Pushes the edge outward.
    float Blur = 0;        ///< The width over which the edge fades.
    float GlyphRange = 0;  ///< Above 0 the shape is a glyph, whose distance field spans this length.

    bool IsPanel() const { return HalfSize.X > 0; }
    bool IsGlyph() const { return GlyphRange > 0; }
};

struct UIVertex {
    Vector3 Position;
    Color32 Color = Color32::White();
    Vector2 UV;
    UIEdge Edge;
};

}  // namespace Tavo::inline Engine
