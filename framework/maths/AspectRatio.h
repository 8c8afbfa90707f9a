#pragma once

#include "engine/base/maths/Vector2.h"

namespace Tavo::Maths::inline AspectRatio {

/// The smallest whole numbers in that ratio, to two decimals: 1920 by 1080 gives (16, 9).
/// Throws ArgumentError when the ratio is not finite.
Vector2 GetAspectRatio(const Vector2& xy);
Vector2 GetAspectRatio(int x, int y);

}  // namespace Tavo::Maths::inline AspectRatio
