/*
 * Draws shadows and outlines by putting recoloured copies of a mesh behind the original. Both
 * effects go through AddCopiesBehind and differ in the offsets and growth they pass.
 */
#include "engine/ui/graphics/Shadow.h"

namespace Tavo::inline Engine {

namespace {

/// Moves a panel's outer vertices outward, so that the mesh still holds an edge that grew.
void MakeRoom(UIVertex& vertex, float room) {
    UIEdge& edge = vertex.Edge;
    for (const int axis : {0, 1}) {
        // Vertices inside the edge, such as those at the cut of a partial fill, stay where they
        // are. With a half size of 50 and room 5, a point at 52 moves to 57 and one at 10 does not
        // move.
        if (std::abs(edge.Point[axis]) < edge.HalfSize[axis]) continue;
        const float shift = Mathf::Sign(edge.Point[axis]) * room;
        vertex.Position[axis] += shift;
        // Moves along with the position, so the edge itself keeps its place.
        edge.Point[axis] += shift;
    }
}

}  // namespace

void Shadow::ModifyMesh(VertexBuilder& mesh) { AddCopiesBehind(mesh, std::array{_distance}, 0); }

void Shadow::AddCopiesBehind(VertexBuilder& mesh, std::span<const Vector2> offsets, float growth) const {
    // Taking the mesh out leaves it empty, so the copies come first and the original, added last,
    // is drawn over them.
    const VertexBuilder original = std::exchange(mesh, {});
    const auto addIndices = [&] {
        for (const int index : original.Indices.Span()) mesh.Indices.Add(mesh.Vertices.Count() + index);
    };
    for (const Vector2 offset : offsets) {
        // Must run before the vertices are added, because the current count is the offset. For a
        // quad with one copy, the offsets are 0 and 4.
        addIndices();
        for (UIVertex vertex : original.Vertices.Span()) {
            vertex.Position += Vector3(offset);
            // Multiplies by the vertex's own alpha, so a faded graphic casts a faded shadow.
            vertex.Color = Color32(_color.WithAlpha(_color.A * vertex.Color.A / 255));
            vertex.Edge.Grow += growth;
            vertex.Edge.Blur += _blur;
            if (vertex.Edge.IsPanel()) MakeRoom(vertex, growth + _blur / 2);
            mesh.Vertices.Add(vertex);
        }
    }
    addIndices();
    mesh.Vertices.AddRange(original.Vertices.Span());
}

void Shadow::Describe(TypeBuilder<Shadow>& type) {
    type.Base<MeshEffect>()
        .StoredProperty("EffectColor", &Shadow::EffectColor, &Shadow::SetEffectColor)
        .StoredProperty("EffectDistance", &Shadow::EffectDistance, &Shadow::SetEffectDistance)
        .StoredProperty("Blur", &Shadow::Blur, &Shadow::SetBlur);
}

void Outline::ModifyMesh(VertexBuilder& mesh) {
    // The first vertex, read below, must exist.
    if (mesh.Vertices.IsEmpty()) return;
    const auto [x, y] = EffectDistance();
    // Glyphs and panels carry an edge that can grow, so one enlarged copy is enough; other meshes
    // get eight shifted ones.
    if (const UIEdge& edge = mesh.Vertices.Front().Edge; edge.IsGlyph() || edge.IsPanel())
        return AddCopiesBehind(mesh, std::array{Vector2()}, std::max(std::abs(x), std::abs(y)));
    // Keeps the diagonal copies as far out as the straight ones: for (4, 4) the slant is about
    // (2.83, 2.83), again 4 long.
    const Vector2 slant = Vector2(x, y) * std::sqrt(0.5f);
    const Vector2 offsets[] = {
        {x, 0}, {-x, 0}, {0, y}, {0, -y}, slant, -slant, {slant.X, -slant.Y}, {-slant.X, slant.Y}};
    AddCopiesBehind(mesh, offsets, 0);
}

}  // namespace Tavo::inline Engine
