/*
 * Hashes the four paddings and prints them in the order left, right, top, bottom.
 */
#include "engine/base/maths/RectOffset.h"

#include <fmt/format.h>

#include "engine/base/Hash.h"

namespace Tavo::inline Engine {

std::size_t RectOffset::Hash() const { return HashOf(Left, Right, Top, Bottom); }

std::string RectOffset::ToString() const {
    return fmt::format("RectOffset (l:{} r:{} t:{} b:{})", Left, Right, Top, Bottom);
}

}  // namespace Tavo::inline Engine
