#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/maths/Rect.h"

namespace Tavo::inline Engine {

/// Lengths are in ems: multiply them by the font size.
struct Glyph {
    char32_t Code = 0;
    bool IsBold = false;
    float Advance = 0;
    Rect Box;  ///< From the pen on the baseline, with a margin for the distance field. Empty for a blank.
};

/// A glyph's box as signed distances to its edge, rows running upward: 128 is on the edge, and more is inside.
struct GlyphField {
    int Width = 0;
    int Height = 0;
    std::vector<std::uint8_t> Distances;
};

/// The interface's typeface: Quicksand, with Droid Sans Fallback for what that lacks.
///
/// A font file or a glyph that is missing is logged once, and shows as a hollow box.
namespace Font {

inline constexpr float Ascent = 0.975f;  ///< With the descent, this centres capitals and digits in their line.
inline constexpr float Descent = 0.275f;

inline constexpr int FieldPixelsPerEm = 64;
inline constexpr int FieldMarginPixels = 14;
/// How far from a glyph's edge its field reaches, in ems, and so the limit of outlines and blur.
inline constexpr float FieldMargin = static_cast<float>(FieldMarginPixels) / FieldPixelsPerEm;

/// The reference stays valid for the whole run.
const Glyph& GlyphOf(char32_t code, bool isBold);
GlyphField RenderField(const Glyph& glyph);

}  // namespace Font

}  // namespace Tavo::inline Engine
