#pragma once

#include "engine/render/mesh/Mesh.h"
#include "engine/scene/Component.h"

namespace Tavo::inline Engine {

/// Holds the mesh that its object's MeshRenderer draws.
class MeshFilter : public Component {
public:
    Shared<Engine::Mesh> SharedMesh() const { return _sharedMesh; }
    /// Its object's renderers draw the new one from the next picture on.
    void SetSharedMesh(Shared<Engine::Mesh> mesh);

    /// First replaces the mesh by a copy of the filter's own, so that edits touch no other object. Null if it has none.
    Shared<Engine::Mesh> Mesh();
    /// Takes the mesh as its own: `Mesh` gives this very one.
    void SetMesh(Shared<Engine::Mesh> mesh);

    static void Describe(TypeBuilder<MeshFilter>& type);

private:
    friend class MeshRenderer;

    /// Renderers on its object keep a plain pointer to it, which it clears when the object deactivates and when it is
    /// torn down, before its handles expire.
    void OnObjectDeactivated() override;

    Shared<Engine::Mesh> _sharedMesh;
    Ref<Engine::Mesh> _ownMesh;
    bool _isWatched = false;  ///< Some renderer may point to it.
};

}  // namespace Tavo::inline Engine
