/*
 * Hashes a whole-number rectangle by its four fields and prints them in the same order.
 */
#include "engine/base/maths/RectInt.h"

#include <fmt/format.h>

#include "engine/base/Hash.h"

namespace Tavo::inline Engine {

std::size_t RectInt::Hash() const { return HashOf(X, Y, Width, Height); }

std::string RectInt::ToString() const { return fmt::format("(x:{}, y:{}, width:{}, height:{})", X, Y, Width, Height); }

}  // namespace Tavo::inline Engine
