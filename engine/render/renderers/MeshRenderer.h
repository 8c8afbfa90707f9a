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

    void OnDisabled() override;
    static void Describe(TypeBuilder<MeshRenderer>& type);

protected:
    void OnTransformMoved() override { _kept.reset(); }

private:
    friend class MeshFilter;

    /// What culling and drawing read each frame, kept here until the object moves or another mesh or edit of it
    /// shows, so that a frame visits the transform only after a move.
    struct Kept {
        Matrix4x4 LocalToWorld;
        Engine::Bounds Bounds;
        Engine::Mesh* Mesh;  ///< Only while the filter's mesh has its identity.
        ObjectId MeshIdentity;
        unsigned MeshVersion;
    };

    /// Null without a filter or a mesh.
    const Kept* Refresh();

    /// Found on first use; the filter clears it when it goes.
    MeshFilter* _filter = nullptr;
    std::optional<Kept> _kept;
};

}  // namespace Tavo::inline Engine
