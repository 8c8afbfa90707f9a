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

    void OnEnabled() override;
    void OnDisabled() override;
    static void Describe(TypeBuilder<MeshRenderer>& type);

protected:
    void OnTransformMoved() override { _worldBounds.reset(); }

private:
    /// The bounds in the world, kept until the object moves or another mesh or edit of it shows.
    struct KeptBounds {
        Engine::Bounds Bounds;
        ObjectId Mesh;
        unsigned MeshVersion;
    };

    Ref<MeshFilter> _filter;
    std::optional<KeptBounds> _worldBounds;
};

}  // namespace Tavo::inline Engine
