#include "engine/ui/text/DistanceField.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Numeric.h"

namespace Tavo::inline Engine {

namespace {

constexpr float Far = 1e9f;

/// The nearest point of the edge that a pixel knows of.
struct Nearest {
    float X = 0;
    float Y = 0;
    float SqrDistance = Far;
};

/// Where the edge crosses the pixels that it touches, to a fraction of a pixel: the coverage says how far from the
/// centre it is, and the slope of the coverage says in which direction.
std::vector<Nearest> FindEdge(const Coverage& coverage) {
    const int width = coverage.Width;
    std::vector<Nearest> nearest(coverage.Pixels.size());
    for (int y = 1; y < coverage.Height - 1; ++y) {
        for (int x = 1; x < width - 1; ++x) {
            const std::uint8_t* at = &coverage.Pixels[y * width + x];
            if (*at == 0 || (*at == 255 && at[-1] && at[1] && at[-width] && at[width])) continue;
            const int rising = at[width + 1] - at[-width - 1];
            const int falling = at[1 - width] - at[width - 1];
            const float slopeX = rising + falling + 2 * (at[1] - at[-1]);
            const float slopeY = rising - falling + 2 * (at[width] - at[-width]);
            const float slope = std::hypot(slopeX, slopeY);
            if (slope == 0) continue;
            const float inward = 0.5f - *at / 255.0f;
            nearest[y * width + x] = {x + inward * slopeX / slope, y + inward * slopeY / slope, inward * inward};
        }
    }
    return nearest;
}

/// Hands nearest points on from the row before and from both sides. `step` is 1 to go up and -1 to go down.
void Sweep(std::vector<Nearest>& nearest, int width, int height, int step) {
    Nearest* const pixels = nearest.data();
    const auto offer = [=](int x, int y, int fromX, int fromY) {
        if (fromX < 0 || fromX >= width) return;
        const Nearest& offered = pixels[fromY * width + fromX];
        if (offered.SqrDistance == Far) return;
        const float sqrDistance = (offered.X - x) * (offered.X - x) + (offered.Y - y) * (offered.Y - y);
        Nearest& known = pixels[y * width + x];
        if (sqrDistance < known.SqrDistance) known = {offered.X, offered.Y, sqrDistance};
    };
    for (int y = step > 0 ? 1 : height - 2; y >= 0 && y < height; y += step) {
        for (int x = 0; x < width; ++x) {
            for (int side = -1; side <= 1; ++side) offer(x, y, x + side, y - step);
            offer(x, y, x - 1, y);
        }
        for (int x = width - 1; x >= 0; --x) offer(x, y, x + 1, y);
    }
}

}  // namespace

std::vector<std::uint8_t> DistanceField(const Coverage& coverage, int shrink, int reach) {
    std::vector<Nearest> nearest = FindEdge(coverage);
    for (const int step : {1, -1}) Sweep(nearest, coverage.Width, coverage.Height, step);

    const int width = coverage.Width / shrink;
    std::vector<float> sums(static_cast<std::size_t>(width) * (coverage.Height / shrink));
    for (int y = 0; y < coverage.Height; ++y) {
        for (int x = 0; x < coverage.Width; ++x) {
            const int at = y * coverage.Width + x;
            const float distance = std::sqrt(nearest[at].SqrDistance);
            sums[y / shrink * width + x / shrink] += coverage.Pixels[at] >= 128 ? distance : -distance;
        }
    }

    std::vector<std::uint8_t> field(sums.size());
    const float scale = 127.5f / (shrink * shrink * shrink * reach);
    std::ranges::transform(sums, field.begin(), [=](float sum) { return RoundTo<std::uint8_t>(127.5f + sum * scale); });
    return field;
}

}  // namespace Tavo::inline Engine
