/*
 * Whole-number padding for the sides of a box, with the totals for each direction.
 */
#pragma once

#include <cstddef>
#include <string>

namespace Tavo::inline Engine {

template <class T>
class TypeBuilder;

/// Padding on four sides.
struct RectOffset {
    int Left = 0;
    int Right = 0;
    int Top = 0;
    int Bottom = 0;

    constexpr RectOffset() = default;
    // Both horizontal sides come first, then both vertical ones; four plain ints give no compile
    // error when swapped. Negative values are kept as they are.
    constexpr RectOffset(int left, int right, int top, int bottom)
        : Left(left), Right(right), Top(top), Bottom(bottom) {}

    constexpr int Horizontal() const { return Left + Right; }
    constexpr int Vertical() const { return Top + Bottom; }

    constexpr bool operator==(const RectOffset&) const = default;
    std::size_t Hash() const;
    std::string ToString() const;
    static void Describe(TypeBuilder<RectOffset>& type);
};

}  // namespace Tavo::inline Engine
