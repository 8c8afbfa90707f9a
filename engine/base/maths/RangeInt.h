#pragma once

namespace Tavo::inline Engine {

/// A run of consecutive integers.
struct RangeInt {
    int Start = 0;
    int Length = 0;

    constexpr bool operator==(const RangeInt&) const = default;
};

}  // namespace Tavo::inline Engine
