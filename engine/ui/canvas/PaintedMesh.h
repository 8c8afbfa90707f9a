#pragma once

#include <array>
#include <bit>
#include <cstdint>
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
        return IsKept && IsTextured == isTextured && SameBits(ToWorld, toWorld) && SameBits(Tint, tint);
    }

    /// Floats alone, so their bits are the whole value.
    template <typename T>
    static bool SameBits(const T& kept, const T& given) {
        using Words = std::array<std::uint32_t, sizeof(T) / sizeof(std::uint32_t)>;
        static_assert(sizeof(Words) == sizeof(T));
        return std::bit_cast<Words>(kept) == std::bit_cast<Words>(given);
    }
    void Drop() { IsKept = false; }
};

}  // namespace Tavo::inline Engine
