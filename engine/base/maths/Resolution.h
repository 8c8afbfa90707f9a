#pragma once

namespace Tavo::inline Engine {

/// A display mode: pixels, and frames a second.
struct Resolution {
    int Width = 0;
    int Height = 0;
    int RefreshRate = 0;

    constexpr bool operator==(const Resolution&) const = default;
};

}  // namespace Tavo::inline Engine
