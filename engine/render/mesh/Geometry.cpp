/*
 * Builds and measures indexed triangle lists. Each method that adds shapes notes the vertex count
 * first and offsets its indices by it, so shapes can be added one after another.
 */
#include "engine/render/mesh/Geometry.h"

#include "engine/base/maths/Matrix4x4.h"

namespace Tavo::inline Engine {

void Geometry::Clear() {
    Vertices.clear();
    Indices.clear();
}

// `corners` must not point into `Vertices`, which may be reallocated here. Five corners added
// after 10 vertices give (10, 11, 12), (10, 12, 13) and (10, 13, 14); fewer than three give no
// triangle.
void Geometry::AddPolygon(std::span<const Vertex> corners) {
    const auto first = static_cast<std::uint32_t>(Vertices.size());
    Vertices.insert(Vertices.end(), corners.begin(), corners.end());
    for (std::uint32_t corner = first + 2; corner < Vertices.size(); ++corner)
        Indices.insert(Indices.end(), {first, corner - 1, corner});
}

void Geometry::AddQuad(const Rect& area, const Rect& uv, Color32 color) {
    const Vertex corners[] = {{{area.XMin(), area.YMin(), 0}, color, {uv.XMin(), uv.YMin()}},
                              {{area.XMin(), area.YMax(), 0}, color, {uv.XMin(), uv.YMax()}},
                              {{area.XMax(), area.YMax(), 0}, color, {uv.XMax(), uv.YMax()}},
                              {{area.XMax(), area.YMin(), 0}, color, {uv.XMax(), uv.YMin()}}};
    AddPolygon(corners);
}

void Geometry::Append(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices,
                      const Matrix4x4& transform) {
    const auto first = static_cast<std::uint32_t>(Vertices.size());
    // The inverse transpose keeps normals perpendicular to their surface under uneven scaling.
    const Matrix4x4 normalTransform = transform.Inverse().Transpose();
    for (Vertex vertex : vertices) {
        vertex.Position = transform.MultiplyPoint3x4(vertex.Position);
        vertex.Normal = normalTransform.MultiplyVector(vertex.Normal).Normalized();
        Vertices.push_back(vertex);
    }
    // Mirroring reverses the winding, so the last two corners are swapped: with `first` at 10, the
    // triangle 0, 1, 2 becomes 10, 12, 11.
    const std::size_t second = transform.IsMirroring() ? 2 : 1;
    for (std::size_t at = 0; at + 2 < indices.size(); at += 3)
        Indices.insert(Indices.end(),
                       {first + indices[at], first + indices[at + second], first + indices[at + 3 - second]});
}

Bounds Geometry::MeasureBounds() const {
    if (Vertices.empty()) return {};
    // Starting from a vertex and not from zero keeps the origin out of the bounds.
    Vector3 min = Vertices.front().Position;
    Vector3 max = min;
    for (const Vertex& vertex : Vertices) {
        min = Vector3::Min(min, vertex.Position);
        max = Vector3::Max(max, vertex.Position);
    }
    return Bounds::MinMax(min, max);
}

void Geometry::RecalculateNormals() {
    for (Vertex& vertex : Vertices) vertex.Normal = {};
    for (std::size_t at = 0; at + 2 < Indices.size(); at += 3) {
        Vertex &a = Vertices[Indices[at]], &b = Vertices[Indices[at + 1]], &c = Vertices[Indices[at + 2]];
        // The cross product's length is twice the triangle's area, so adding it unnormalised gives
        // larger triangles more weight.
        const Vector3 area = Vector3::Cross(b.Position - a.Position, c.Position - a.Position);
        for (Vertex* corner : {&a, &b, &c}) corner->Normal += area;
    }
    // Vertices that no triangle uses, or whose sum is zero, keep a zero normal and avoid a
    // division by zero.
    for (Vertex& vertex : Vertices)
        if (const float length = vertex.Normal.Magnitude(); length > 0) vertex.Normal /= length;
}

}  // namespace Tavo::inline Engine
