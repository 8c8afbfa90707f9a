#pragma once

#include <cstdint>
#include <vector>

namespace Tavo::inline Engine {

/// How much of each pixel a shape covers, from 0 to 255.
struct Coverage {
    int Width = 0;
    int Height = 0;
    std::vector<std::uint8_t> Pixels;
};

/// The signed distance to the shape's edge, at one `shrink`th of the resolution. 0 stands for `reach` of those pixels
/// outside, and 255 for as many inside.
std::vector<std::uint8_t> DistanceField(const Coverage& coverage, int shrink, int reach);

}  // namespace Tavo::inline Engine
