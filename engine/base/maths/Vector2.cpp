/*
 * Hashes a 2D vector by its components, and prints it to two decimals.
 */
#include "engine/base/maths/Vector2.h"

#include <fmt/format.h>

#include "engine/base/Hash.h"

namespace Tavo::inline Engine {

std::size_t Vector2::Hash() const { return HashOf(X, Y); }

std::string Vector2::ToString() const { return fmt::format("({:.2f}, {:.2f})", X, Y); }

}  // namespace Tavo::inline Engine
