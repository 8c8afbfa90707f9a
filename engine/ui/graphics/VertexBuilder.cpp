/*
 * Holds quads as indexed triangles and converts the mesh to a plain triangle list and back.
 */
#include "engine/ui/graphics/VertexBuilder.h"

#include <numeric>

namespace Tavo::inline Engine {

void VertexBuilder::Clear() {
    Vertices.Clear();
    Indices.Clear();
}

void VertexBuilder::AddQuad(const std::array<UIVertex, 4>& corners) {
    // Runs before the corners are appended, so the count is the first corner's index: after one
    // quad, 4, 5, 6, 6, 7, 4.
    for (const int corner : {0, 1, 2, 2, 3, 0}) Indices.Add(Vertices.Count() + corner);
    Vertices.AddRange(corners);
}

List<UIVertex> VertexBuilder::TriangleStream() const {
    List<UIVertex> stream;
    stream.Reserve(Indices.Count());
    for (const int index : Indices.Span()) stream.Add(Vertices[index]);
    return stream;
}

void VertexBuilder::SetTriangleStream(List<UIVertex> stream) {
    Vertices = std::move(stream);
    // Integer division drops a partial triangle: 8 vertices give 6 indices.
    Indices.Resize(Vertices.Count() / 3 * 3);
    std::iota(Indices.begin(), Indices.end(), 0);
}

}  // namespace Tavo::inline Engine
