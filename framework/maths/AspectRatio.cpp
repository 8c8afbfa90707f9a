/*
 * Finds the smallest whole ratio by trying heights from 1 upwards.
 */
#include "framework/maths/AspectRatio.h"

#include "engine/base/Error.h"
#include "engine/base/Numeric.h"
#include "framework/maths/util/Reals.h"

namespace Tavo::Maths::inline AspectRatio {

Vector2 GetAspectRatio(const Vector2& xy) {
    const float ratio = xy.X / xy.Y;
    // A height of 0 gives infinity or NaN, which the search below could never match.
    if (!IsReal(ratio)) throw ArgumentError("An aspect ratio needs a height.");
    for (float height = 1;; ++height) {
        // For 1920 by 1080, height 1 gives 1.78 and height 9 the first whole width, 16.
        const double width = RoundToDecimals(ratio * height, 2);
        if (std::abs(width - RoundHalfEven(ratio * height)) < 1e-6) return {static_cast<float>(width), height};
    }
}

Vector2 GetAspectRatio(int x, int y) { return GetAspectRatio(Vector2(static_cast<float>(x), static_cast<float>(y))); }

}  // namespace Tavo::Maths::inline AspectRatio
