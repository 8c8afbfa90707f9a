/*
 * Hashes a ray by origin and direction, and prints both through the vectors' own ToString.
 */
#include "engine/base/maths/Ray.h"

#include <fmt/format.h>

#include "engine/base/Hash.h"

namespace Tavo::inline Engine {

std::size_t Ray::Hash() const { return HashOf(Origin, Direction); }

std::string Ray::ToString() const {
    return fmt::format("Origin: {}, Dir: {}", Origin.ToString(), Direction.ToString());
}

}  // namespace Tavo::inline Engine
