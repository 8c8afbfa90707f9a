/*
 * Builds the faces of the primitive shapes about the origin, each face as a loop of corners that
 * runs clockwise seen from its front. Primitive::Faces checks the ranges, RawFaces picks a builder
 * by shape, and Faces then cleans up the loops. Many builders stack rings from the bottom up and
 * pass them to Solid, which walls them in and closes the ends. They may repeat points freely,
 * because Faces merges neighbours that coincide and drops what has fewer than three corners left.
 */
#include "engine/render/model/Primitive.h"

#include <algorithm>
#include <numbers>

#include "engine/base/maths/Polygon.h"

namespace Tavo::inline Engine {

namespace {

using Faces = std::vector<Face>;
/// A closed loop that runs counter-clockwise seen from above.
using Ring = std::vector<Vector3>;

void Require(bool condition, const char* message) {
    if (!condition) throw ArgumentError(message);
}

// Turns a face to look the other way, working on its own copy.
Face Reversed(Face face) {
    std::ranges::reverse(face);
    return face;
}

/// The walls between rings of equally many points, given from the bottom up.
Faces Walls(const std::vector<Ring>& rings) {
    Faces faces;
    for (std::size_t level = 1; level < rings.size(); ++level) {
        const Ring& lower = rings[level - 1];
        const Ring& upper = rings[level];
        for (std::size_t i = 0; i < lower.size(); ++i) {
            // The last point joins up with the first. Three rings of 8 points give 2 * 8 = 16
            // walls.
            const std::size_t next = (i + 1) % lower.size();
            // This order faces outwards only for counter-clockwise rings from the bottom up; rings
            // given from the top down would turn the walls inside out.
            faces.push_back({lower[i], upper[i], upper[next], lower[next]});
        }
    }
    return faces;
}

// The lowest ring, counter-clockwise from above, is clockwise from below and serves as the bottom
// as it is. The top has to be reversed. Needs at least one ring.
Faces Solid(const std::vector<Ring>& rings) {
    Faces faces = Walls(rings);
    faces.push_back(rings.front());
    faces.push_back(Reversed(rings.back()));
    return faces;
}

/// Starts half a step round, so that four sides make a square in line with the axes.
Ring Ellipse(const Vector2& radii, float y, int sides) {
    Ring ring;
    for (int side = 0; side < sides; ++side) {
        // With 4 sides the first angle is 45 - 90 = -45 degrees, a corner at positive x and
        // negative z. The radii reach to the corners, not to the middle of the sides.
        const float angle =
            2 * Mathf::Pi * (static_cast<float>(side) + 0.5f) / static_cast<float>(sides) - Mathf::Pi / 2;
        ring.emplace_back(std::cos(angle) * radii.X, y, std::sin(angle) * radii.Y);
    }
    return ring;
}

// A rectangle with its corners cut off, as eight points. With a cut of 0 they coincide in pairs,
// the last with the first, and Faces reduces them to four.
Ring CutRectangle(const Vector2& half, float y, float cut) {
    const auto [x, z] = half;
    return {{x, y, cut - z},  {x, y, z - cut},  {x - cut, y, z},  {cut - x, y, z},
            {-x, y, z - cut}, {-x, y, cut - z}, {cut - x, y, -z}, {x - cut, y, -z}};
}

/// A tapered, bevelled column. `section(half size, y, corner cut)` gives its outline at one height.
template <class Section>
Faces Column(const Primitive& shape, float taper, Section section) {
    const Vector3 half = shape.Size / 2;
    // Held to the smallest half size, so that the heights of the four rings stay in order.
    const float bevel = Mathf::Clamp(shape.Bevel, 0.0f, std::min({half.X, half.Y, half.Z}));
    const auto ring = [&](float y, float inset) {
        // The width goes from full at the bottom to `taper` at the top; a taper of 0 ends in a
        // tip.
        const Vector2 reach = Vector2(half.X, half.Z) * Mathf::Lerp(1, taper, Mathf::InverseLerp(-half.Y, half.Y, y));
        const Vector2 inner = Vector2::Max(reach - Vector2(inset, inset), {});
        // The cut is 0 on the end rings, where the inset equals the bevel, and the full bevel on
        // the inner ones, unless the outline is too small for it.
        return section(inner, y, std::min({bevel - inset, inner.X, inner.Y}));
    };
    if (bevel == 0) return Solid({ring(-half.Y, 0), ring(half.Y, 0)});
    // For a size of 2, a bevel of 0.25 and a taper of 1, the rings lie at y = -1, -0.75, 0.75 and
    // 1, with half widths of 0.75, 1, 1 and 0.75.
    return Solid({ring(-half.Y, bevel), ring(bevel - half.Y, 0), ring(half.Y - bevel, 0), ring(half.Y, bevel)});
}

// Each point of the profile is a radius and a height, listed from the bottom up. A radius of 0
// shrinks the ring to a point, and its cap then vanishes in Faces.
Faces Lathe(const List<Vector2>& profile, const Vector3& scale, int sides) {
    Require(profile.Count() >= 2, "A lathe needs at least two Points.");
    std::vector<Ring> rings;
    for (const auto [radius, y] : profile)
        rings.push_back(Ellipse(Vector2(scale.X, scale.Z) * radius, y * scale.Y, sides));
    return Solid(rings);
}

// A lathe over an arc of unit diameter. The upper half runs from 0 to 90 degrees and is stretched
// to heights from -0.5 to 0.5, so a dome fills the full Size.Y.
Faces Sphere(const Primitive& shape, bool upperHalf) {
    const int bands = std::max(2, shape.Sides / (upperHalf ? 4 : 2));
    List<Vector2> profile;
    for (int band = 0; band < bands; ++band) {
        const float share = static_cast<float>(band) / static_cast<float>(bands);
        const float angle = Mathf::Pi * (upperHalf ? share / 2 : share - 0.5f);
        // Rounding can make the cosine at the lower pole slightly negative, hence the floor of 0.
        profile.Add({std::max(std::cos(angle), 0.0f) / 2, upperHalf ? std::sin(angle) - 0.5f : std::sin(angle) / 2});
    }
    profile.Add({0, 0.5f});
    return Lathe(profile, shape.Size, shape.Sides);
}

Faces Icosphere(const Primitive& shape) {
    // Each pass makes four faces out of one, so the 20 faces grow to 5120 at Detail 4.
    Require(shape.Detail <= 4, "An icosphere's Detail is at most 4.");
    // The belt has radius 2/√5 and height 1/√5; as 4/5 + 1/5 = 1, its corners lie on the unit
    // sphere like the two poles.
    const float height = 1 / std::sqrt(5.0f);
    const Ring belt = Ellipse({2 * height, 2 * height}, 0, 10);
    // Even corners lie low and odd ones high. The index wraps at 10, an even number, so the
    // alternation holds across the seam.
    const auto corner = [&](int i) { return belt[i % 10] + Vector3(0, i % 2 ? height : -height, 0); };
    Faces faces;
    for (int i = 0; i < 10; i += 2) {
        faces.push_back({corner(i), corner(i + 1), corner(i + 2)});
        faces.push_back({corner(i + 1), corner(i + 3), corner(i + 2)});
        faces.push_back({corner(i + 1), Vector3::Up(), corner(i + 3)});
        faces.push_back({corner(i), corner(i + 2), Vector3::Down()});
    }
    for (int pass = 0; pass < shape.Detail; ++pass) {
        Faces finer;
        for (const Face& f : faces) {
            // Normalizing pushes the middles of the edges out onto the unit sphere. The scaling to
            // Size therefore has to wait until the last pass is done.
            const Vector3 a = (f[0] + f[1]).Normalized(), b = (f[1] + f[2]).Normalized(),
                          c = (f[2] + f[0]).Normalized();
            finer.insert(finer.end(), {{f[0], a, c}, {a, f[1], b}, {c, b, f[2]}, {a, b, c}});
        }
        faces = std::move(finer);
    }
    for (Face& face : faces)
        for (Vector3& point : face) point = Vector3::Scale(point, shape.Size / 2);
    return faces;
}

/// A block whose top has shrunk to a ridge.
Faces Ridged(const Vector3& half, const Vector3& rightEnd, const Vector3& leftEnd, bool alongZ) {
    const Ring base = {
        {half.X, -half.Y, -half.Z}, {half.X, -half.Y, half.Z}, {-half.X, -half.Y, half.Z}, {-half.X, -half.Y, -half.Z}};
    // The top ring names each end of the ridge twice, so some walls shrink to triangles and the
    // top cap disappears. `alongZ` decides which base corners share an end.
    return Solid(
        {base, alongZ ? Ring{rightEnd, leftEnd, leftEnd, rightEnd} : Ring{rightEnd, rightEnd, leftEnd, leftEnd}});
}

Faces Torus(const Primitive& shape) {
    // The tube lies inside Size: with Size.X 2 and Thickness 0.5 its centre line crosses the x
    // axis at 0.75.
    const float tube = shape.Thickness / 2;
    const Ring section = Ellipse({tube, shape.Size.Y / 2}, 0, std::max(4, shape.Sides / 2));
    const bool closed = shape.Arc >= 360;
    std::vector<Ring> rings;
    for (int step = 0; step <= shape.Sides; ++step) {
        const float angle = std::min(shape.Arc, 360.0f) * Mathf::Deg2Rad *
                            static_cast<float>(closed ? step % shape.Sides : step) / static_cast<float>(shape.Sides);
        Ring& ring = rings.emplace_back();
        for (const Vector3& point : section)
            ring.emplace_back(std::cos(angle) * (shape.Size.X / 2 - tube + point.X), -point.Z,
                              std::sin(angle) * (shape.Size.Z / 2 - tube + point.X));
    }
    // A full circle has no ends to close, while an open arc gets a cap at both.
    return closed ? Walls(rings) : Solid(rings);
}

Faces Plane(const Primitive& shape) {
    // Detail 1 gives two cells each way, four quads in all, with corners at -0.5, 0 and 0.5 of
    // Size.
    const int cells = shape.Detail + 1;
    const auto at = [&](int x, int z) {
        return Vector3::Scale(Vector3(static_cast<float>(x), 0, static_cast<float>(z)) / static_cast<float>(cells) -
                                  Vector3(0.5f, 0, 0.5f),
                              shape.Size);
    };
    Faces faces;
    for (int z = 0; z < cells; ++z)
        for (int x = 0; x < cells; ++x) faces.push_back({at(x, z), at(x, z + 1), at(x + 1, z + 1), at(x + 1, z)});
    return faces;
}

Faces Extrusion(const Primitive& shape) {
    Require(shape.Points.Count() >= 3, "An extrusion needs at least three Points.");
    std::vector<Vector2> outline;
    for (const Vector2 point : shape.Points) outline.emplace_back(point.X * shape.Size.X, point.Y * shape.Size.Z);
    // Walls needs a counter-clockwise loop, and the points may be given either way round.
    if (Polygon::SignedArea(outline) < 0) std::ranges::reverse(outline);
    Ring bottom;
    for (const auto [x, z] : outline) bottom.emplace_back(x, -shape.Size.Y / 2, z);
    const auto raised = [&](Face face) {
        // Mirrors the bottom to the top by flipping y, and tapers x and z towards the axis.
        for (Vector3& point : face) point = Vector3::Scale(point, {shape.Taper, -1, shape.Taper});
        return face;
    };
    Faces faces = Walls({bottom, raised(bottom)});
    for (const auto& [a, b, c] : Polygon::Triangulate(outline)) {
        // `bottom` keeps the order of the outline, so the indices of the triangulation fit both.
        const Face triangle{bottom[a], bottom[b], bottom[c]};
        // Without height the two caps would lie in the same place, so just the upward one is kept.
        if (shape.Size.Y != 0) faces.push_back(triangle);
        faces.push_back(Reversed(raised(triangle)));
    }
    return faces;
}

Faces RawFaces(const Primitive& shape) {
    const Vector3 half = shape.Size / 2;
    const auto [x, y, z] = half;
    // Leaves out the corner cut, so a bevel on a round column merely narrows its end rings.
    const auto round = [&](const Vector2& radii, float height, float) { return Ellipse(radii, height, shape.Sides); };
    switch (shape.Shape) {
        case ShapeKind::None: return {};
        case ShapeKind::Box: return Column(shape, shape.Taper, CutRectangle);
        case ShapeKind::Cylinder: return Column(shape, shape.Taper, round);
        // A cone is a cylinder that tapers to 0, whatever its Taper says.
        case ShapeKind::Cone: return Column(shape, 0, round);
        case ShapeKind::Sphere: return Sphere(shape, false);
        case ShapeKind::Dome: return Sphere(shape, true);
        case ShapeKind::Icosphere: return Icosphere(shape);
        case ShapeKind::Wedge: return Ridged(half, {x, y, -z}, {-x, y, -z}, false);
        case ShapeKind::Prism: return Ridged(half, {0, y, -z}, {0, y, z}, true);
        case ShapeKind::Torus: return Torus(shape);
        case ShapeKind::Plane: return Plane(shape);
        case ShapeKind::Quad: return {{{-x, -y, 0}, {-x, y, 0}, {x, y, 0}, {x, -y, 0}}};
        case ShapeKind::Blade: return {{{-x, -y, 0}, {0, y, 0}, {x, -y, 0}}};
        case ShapeKind::Extrusion: return Extrusion(shape);
        case ShapeKind::Lathe: return Lathe(shape.Points, shape.Size, shape.Sides);
    }
    throw ArgumentError("There is no such shape.");
}

}  // namespace

std::vector<Face> Primitive::Faces() const {
    Require(Sides >= 3 && Sides <= 128, "Sides runs from 3 to 128.");
    Require(Detail >= 0 && Detail <= 255, "Detail runs from 0 to 255.");
    // A size that is not a number fails these comparisons as well.
    Require(Size.X >= 0 && Size.Y >= 0 && Size.Z >= 0, "Size cannot be negative.");
    // Tips, ridges and absent bevels are rings whose points coincide.
    std::vector<Face> faces = RawFaces(*this);
    for (Face& face : faces) {
        // A cone's wall holds the tip twice and becomes a triangle here. std::unique compares
        // neighbours in the list alone, so the first and last corners, which also meet in the
        // loop, are compared separately.
        face.erase(std::unique(face.begin(), face.end(), Vector3::Approximately), face.end());
        if (Vector3::Approximately(face.front(), face.back())) face.pop_back();
    }
    std::erase_if(faces, [](const Face& face) { return face.size() < 3; });
    return faces;
}

}  // namespace Tavo::inline Engine
