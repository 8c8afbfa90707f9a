/*
 * Intersects, hashes and prints rectangles.
 */
#include "engine/base/maths/Rect.h"

#include <fmt/format.h>

#include "engine/base/Hash.h"

namespace Tavo::inline Engine {

Rect Rect::Intersection(const Rect& a, const Rect& b) {
    const Vector2 min = Vector2::Max(a.Min(), b.Min());
    // Ranges 0 to 2 and 5 to 6 give a minimum of 5 and a size of -3, which is raised to 0.
    return {min, Vector2::Max(Vector2::Min(a.Max(), b.Max()) - min, Vector2::Zero())};
}

std::size_t Rect::Hash() const { return HashOf(X, Y, Width, Height); }

std::string Rect::ToString() const {
    return fmt::format("(x:{:.2f}, y:{:.2f}, width:{:.2f}, height:{:.2f})", X, Y, Width, Height);
}

}  // namespace Tavo::inline Engine
