#pragma once

#include <array>

#include "engine/base/containers/List.h"
#include "engine/ui/graphics/UIVertex.h"

namespace Tavo::inline Engine {

/// A graphic's mesh, in its local space, while it is being made and changed by effects.
class VertexBuilder {
public:
    List<UIVertex> Vertices;
    List<int> Indices;  ///< Three to a triangle.

    void Clear();

    /// The corners run top left, top right, bottom right, bottom left. The triangles are 0, 1, 2 and 2, 3, 0.
    void AddQuad(const std::array<UIVertex, 4>& corners);

    /// The vertices of every triangle in turn: six to a quad.
    List<UIVertex> TriangleStream() const;
    /// Replaces the mesh. Vertices that do not make up a whole triangle are not drawn.
    void SetTriangleStream(List<UIVertex> stream);
};

}  // namespace Tavo::inline Engine
