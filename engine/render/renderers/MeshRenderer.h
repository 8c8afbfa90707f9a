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
    void OnTransformMoved() override;
    bool TellsChanges() const override { return true; }
    const Mesh* KeptMesh() const override { return _kept ? _kept->Mesh : nullptr; }

private:
    friend class MeshFilter;

    /// What culling and drawing read, kept until the object moves, the filter takes another mesh or goes, or the
    /// mesh is edited, so that a frame visits the transform and the filter only after a change.
    struct Kept {
        DrawInstance Instance;  ///< Where it stands in the world.
        bool IsMirrored;
        Engine::Bounds Bounds;  ///< A point at the object's position without a mesh.
        Engine::Mesh* Mesh;     ///< Null without a filter or a mesh.
        unsigned MeshVersion;
    };

    const Kept& Refresh();
    /// Drops what it kept, and has cameras ask again.
    void Forget();

    /// Works out again what depends on where the object stands.
    void Place(Kept& kept);

    /// Found on first use; the filter clears it when it goes.
    MeshFilter* _filter = nullptr;
    std::optional<Kept> _kept;
    bool _isMoved = false;  ///< The kept mesh holds, but not where it stands.
};

}  // namespace Tavo::inline Engine
