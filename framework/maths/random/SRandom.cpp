#include "framework/maths/random/SRandom.h"

#include <fmt/format.h>

#include "engine/base/Error.h"
#include "engine/base/Numeric.h"

namespace Tavo::Maths {

int SRandom::Next() {
    Seed = WrappingAdd(WrappingMultiply(Seed, 1103515245), 12345);
    return static_cast<int>(static_cast<std::uint32_t>(Seed / 65536));
}

std::int64_t SRandom::NextBelow(std::int64_t range) {
    const std::int64_t draw = Next();
    if (range <= 0) return 0;
    const std::int64_t remainder = draw % range;
    return remainder < 0 ? remainder + range : remainder;
}

int SRandom::Next(int max) { return static_cast<int>(NextBelow(max)); }

int SRandom::Next(int min, int max) {
    if (max < min) throw OutOfRangeError(fmt::format("'{}' cannot be greater than {}.", min, max));
    // In 64 bits, since the width of a range of ints need not fit in one.
    return static_cast<int>(min + NextBelow(std::int64_t{max} - min));
}

}  // namespace Tavo::Maths
