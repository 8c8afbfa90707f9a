/*
 * Measures outlines and cuts them into triangles by clipping ears. Both jobs rest on LeftTurn,
 * twice the signed area of a triangle. Triangulate uses the sign of the whole area to treat
 * clockwise and counter-clockwise outlines alike, and returns indices into the outline.
 */
#include "engine/base/maths/Polygon.h"

#include <algorithm>
#include <numeric>

#include "engine/base/Error.h"

namespace Tavo::inline Engine::Polygon {
namespace {

float LeftTurn(Vector2 a, Vector2 b, Vector2 c) { return (b.X - a.X) * (c.Y - a.Y) - (b.Y - a.Y) * (c.X - a.X); }

}  // namespace

float SignedArea(std::span<const Vector2> outline) {
    float twice = 0;
    // A fan from the first point; in a concave outline the parts outside it cancel by sign.
    for (std::size_t i = 2; i < outline.size(); ++i) twice += LeftTurn(outline[0], outline[i - 1], outline[i]);
    return twice / 2;
}

std::vector<std::array<int, 3>> Triangulate(std::span<const Vector2> outline) {
    const float sense = SignedArea(outline) < 0 ? -1 : 1;
    const auto turn = [&](Vector2 a, Vector2 b, Vector2 c) { return sense * LeftTurn(a, b, c); };
    std::vector<int> ring(outline.size());
    std::iota(ring.begin(), ring.end(), 0);

    std::vector<std::array<int, 3>> triangles;
    for (std::size_t at = 0, misses = 0; ring.size() >= 3; ++at) {
        const std::size_t tip = (at + 1) % ring.size();
        const std::array ear{ring[at % ring.size()], ring[tip], ring[(at + 2) % ring.size()]};
        const Vector2 a = outline[ear[0]], b = outline[ear[1]], c = outline[ear[2]];
        const auto isInside = [&](int index) {
            const Vector2 p = outline[index];
            // Points equal to a corner are skipped, so an outline may visit the same place twice.
            return p != a && p != b && p != c && turn(a, b, p) >= 0 && turn(b, c, p) >= 0 && turn(c, a, p) >= 0;
        };
        if (turn(a, b, c) < -1e-7f || std::ranges::any_of(ring, isInside)) {
            // More misses in a row than there are points left means a full lap found no ear, so
            // the loop could never end.
            if (++misses > ring.size()) throw ArgumentError("The outline crosses itself.");
            continue;
        }
        triangles.push_back(ear);
        ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(tip));
        misses = 0;
    }
    return triangles;
}

}  // namespace Tavo::inline Engine::Polygon
