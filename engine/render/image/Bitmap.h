#pragma once

#include <vector>

#include "engine/base/maths/Color32.h"

namespace Tavo::inline Engine {

/// Pixels in rows from the bottom up: (x, y) is element `x + y * Width`.
struct Bitmap {
    /// The longest side of any image or render target.
    static constexpr int MaxSide = 16384;

    int Width = 0;
    int Height = 0;
    bool HasAlpha = true;  ///< Without it, encoders leave the fourth channel out.
    std::vector<Color32> Pixels;

    Bitmap() = default;
    /// A side outside 1 to `MaxSide` throws OutOfRangeError.
    Bitmap(int width, int height, Color32 fill = {});
    static void CheckSize(int width, int height);

    /// A pixel outside the image throws OutOfRangeError.
    Color32& At(int x, int y) { return Pixels[IndexOf(x, y)]; }
    Color32 At(int x, int y) const { return Pixels[IndexOf(x, y)]; }

private:
    std::size_t IndexOf(int x, int y) const;
};

}  // namespace Tavo::inline Engine
