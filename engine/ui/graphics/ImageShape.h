#pragma once

#include "engine/base/maths/Rect.h"
#include "engine/ui/graphics/VertexBuilder.h"

namespace Tavo::inline Engine {

/// A rectangle of one colour, with or without a picture and rounded corners, and the ways to cut it into triangles.
struct ImageShape {
    Rect Area;
    Color32 Color;
    Rect UV{0, 0, 1, 1};
    float CornerRadius = 0;
    float RingWidth = 0;

    void AddWhole(VertexBuilder& mesh) const { AddPart(mesh, {0, 0, 1, 1}); }
    /// `part` is in fractions of the area.
    void AddPart(VertexBuilder& mesh, const Rect& part) const;
    /// A slice of pie, from `startDegrees` counter-clockwise of the x axis. A negative sweep runs clockwise.
    void AddSector(VertexBuilder& mesh, float startDegrees, float sweepDegrees) const;

    bool IsPanel() const { return CornerRadius > 0 || RingWidth > 0; }

private:
    /// `place` is in fractions of the area.
    UIVertex VertexAt(Vector2 place) const;
};

}  // namespace Tavo::inline Engine
