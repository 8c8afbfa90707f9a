#include "engine/ui/graphics/ImageShape.h"

namespace Tavo::inline Engine {

namespace {

/// A panel's mesh overhangs its area by this much, to hold the outer half of the smoothed edge.
constexpr float EdgeOverhang = 2;

float Overhang(float place) { return place <= 0 ? -EdgeOverhang : place >= 1 ? EdgeOverhang : 0; }

/// Where a ray from the centre of the unit square leaves it.
Vector2 RimAt(float degrees) {
    const Vector2 direction(std::cos(degrees * Mathf::Deg2Rad), std::sin(degrees * Mathf::Deg2Rad));
    const Vector2 rim = direction / std::max(std::abs(direction.X), std::abs(direction.Y));
    const auto snap = [](float value) { return std::abs(value) > 0.9999f ? Mathf::Sign(value) : value; };
    return {0.5f + snap(rim.X) / 2, 0.5f + snap(rim.Y) / 2};
}

}  // namespace

void ImageShape::AddPart(VertexBuilder& mesh, const Rect& part) const {
    if (Area.Width <= 0 || Area.Height <= 0 || part.Width <= 0 || part.Height <= 0) return;
    mesh.AddQuad({VertexAt({part.XMin(), part.YMax()}), VertexAt(part.Max()), VertexAt({part.XMax(), part.YMin()}),
                  VertexAt(part.Min())});
}

void ImageShape::AddSector(VertexBuilder& mesh, float startDegrees, float sweepDegrees) const {
    if (Area.Width <= 0 || Area.Height <= 0) return;
    const float end = std::max(startDegrees, startDegrees + sweepDegrees);
    const Vector2 centre(0.5f, 0.5f);
    // Each triangle stops at the next corner, so that it has one straight side on the rim.
    for (float from = std::min(startDegrees, startDegrees + sweepDegrees); from < end;) {
        float corner = std::floor(from / 90) * 90 + 45;
        if (corner <= from) corner += 90;
        const float to = std::min(end, corner);
        for (const Vector2 place : {centre, RimAt(to), RimAt(from)}) {
            mesh.Indices.Add(mesh.Vertices.Count());
            mesh.Vertices.Add(VertexAt(place));
        }
        from = to;
    }
}

UIVertex ImageShape::VertexAt(Vector2 place) const {
    UIEdge edge;
    if (IsPanel()) {
        place += {Overhang(place.X) / Area.Width, Overhang(place.Y) / Area.Height};
        edge.Point = Vector2::Scale(Area.Size(), place) - Area.Size() / 2;
        edge.HalfSize = Area.Size() / 2;
        edge.Radius = std::min({CornerRadius, edge.HalfSize.X, edge.HalfSize.Y});
        edge.Ring = RingWidth;
    }
    return {Vector3(Area.Min() + Vector2::Scale(Area.Size(), place)), Color,
            UV.Min() + Vector2::Scale(UV.Size(), place), edge};
}

}  // namespace Tavo::inline Engine
