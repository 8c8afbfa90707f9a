/*
 * Checks sizes and coordinates for an image held in one block of pixels.
 */
#include "engine/render/image/Bitmap.h"

#include <fmt/format.h>

#include "engine/base/Error.h"

namespace Tavo::inline Engine {

Bitmap::Bitmap(int width, int height, Color32 fill) : Width(width), Height(height) {
    // This must come before the allocation, where a negative side would turn into a huge count.
    CheckSize(width, height);
    Pixels.assign(static_cast<std::size_t>(width) * height, fill);
}

void Bitmap::CheckSize(int width, int height) {
    if (width < 1 || height < 1 || width > MaxSide || height > MaxSide)
        throw OutOfRangeError(fmt::format("An image cannot be {} x {} pixels.", width, height));
}

std::size_t Bitmap::IndexOf(int x, int y) const {
    // Each axis is tested by itself, since x = `Width` would otherwise quietly name the first
    // pixel of the next row.
    if (x < 0 || y < 0 || x >= Width || y >= Height)
        throw OutOfRangeError(fmt::format("Pixel ({}, {}) is outside the {} x {} image.", x, y, Width, Height));
    return static_cast<std::size_t>(y) * Width + x;
}

}  // namespace Tavo::inline Engine
