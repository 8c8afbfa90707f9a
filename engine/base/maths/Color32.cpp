/*
 * Turns float channels into bytes, and hashes and prints the result.
 */
#include "engine/base/maths/Color32.h"

#include <fmt/format.h>

#include "engine/base/Hash.h"
#include "engine/base/Numeric.h"

namespace Tavo::inline Engine {

namespace {

// A level of 0.2 becomes 51 and 1 becomes 255. RoundTo has to deal with levels outside 0 to 1,
// which Color allows.
std::uint8_t ToByte(float level) { return RoundTo<std::uint8_t>(level * 255); }

}  // namespace

Color32::Color32(const Color& color) : R(ToByte(color.R)), G(ToByte(color.G)), B(ToByte(color.B)), A(ToByte(color.A)) {}

std::size_t Color32::Hash() const { return HashOf(R, G, B, A); }

std::string Color32::ToString() const { return fmt::format("RGBA({}, {}, {}, {})", R, G, B, A); }

}  // namespace Tavo::inline Engine
