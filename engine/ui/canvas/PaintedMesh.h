#pragma once

#include <cstring>
#include <vector>

#include "engine/base/maths/Color.h"
#include "engine/render/Painter.h"

namespace Tavo::inline Engine {

/// A graphic's mesh as its canvas last drew it: in the world, tinted, and in the layout the painter hands on. The
/// graphic drops it whenever its mesh changes; the painter makes it again when the place, the tint or the picture
/// changes.
struct PaintedMesh {
    std::vector<BatchVertex> Vertices;
    Matrix4x4 ToWorld;
    Color Tint;
    bool IsTextured = false;
    bool HasGlyphs = false;
    bool IsKept = false;

    /// Bit for bit, so that a kept copy is exactly what placing the mesh again would make.
    bool IsFor(const Matrix4x4& toWorld, const Color& tint, bool isTextured) const {
        return IsKept && IsTextured == isTextured && std::memcmp(&ToWorld, &toWorld, sizeof toWorld) == 0 &&
               std::memcmp(&Tint, &tint, sizeof tint) == 0;
    }
    void Drop() { IsKept = false; }
};

}  // namespace Tavo::inline Engine
