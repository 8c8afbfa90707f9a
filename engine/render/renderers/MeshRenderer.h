#pragma once

#include "engine/render/renderers/MeshFilter.h"
#include "engine/render/renderers/Renderer.h"

namespace Tavo::inline Engine {

/// Draws the mesh of its object's MeshFilter.
class MeshRenderer : public Renderer {
public:
    bool IsStatic = false;  ///< It never moves, hides or changes, so static batching may merge it with others.

    /// Null without a filter or a mesh.
    Mesh* FindMesh();

    Engine::Bounds Bounds() override;
    void Submit(DrawList& list) override;
    static void Describe(TypeBuilder<MeshRenderer>& type);

private:
    Ref<MeshFilter> _filter;
};

}  // namespace Tavo::inline Engine
