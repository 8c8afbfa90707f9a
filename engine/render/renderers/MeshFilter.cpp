/*
 * Hands a mesh to the renderers of the same object and has them forget what they kept when it is
 * replaced or the filter goes. `_ownMesh` marks which mesh is the filter's own, so `Mesh` copies a
 * shared one once and then gives that copy again.
 */
#include "engine/render/renderers/MeshFilter.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "engine/scene/SceneObject.h"

namespace Tavo::inline Engine {

void MeshFilter::SetSharedMesh(Shared<Engine::Mesh> mesh) {
    _sharedMesh = std::move(mesh);
    // Also on an inactive object, whose renderers may still be asked for their bounds.
    const Ref<SceneObject> object = GetSceneObject();
    if (!object || object->IsTemplate()) return;
    for (const Ref<MeshRenderer>& renderer : GetComponents<MeshRenderer>()) renderer->Forget();
}

Shared<Mesh> MeshFilter::Mesh() {
    if (_sharedMesh && _sharedMesh.Get() != _ownMesh.Get()) SetMesh(MakeShared<Engine::Mesh>(*_sharedMesh));
    return _sharedMesh;
}

void MeshFilter::SetMesh(Shared<Engine::Mesh> mesh) {
    // Noted before the move below empties `mesh`.
    _ownMesh = mesh;
    SetSharedMesh(std::move(mesh));
}

void MeshFilter::OnObjectDeactivated() {
    if (!std::exchange(_isWatched, false)) return;
    for (const Ref<MeshRenderer>& renderer : GetComponents<MeshRenderer>()) {
        // One that has not looked for its filter yet, or found another, loses nothing.
        if (renderer->_filter != this) continue;
        renderer->_filter = nullptr;
        renderer->Forget();
    }
}

void MeshFilter::Describe(TypeBuilder<MeshFilter>& type) {
    type.Base<Component>().StoredProperty("SharedMesh", &MeshFilter::SharedMesh, &MeshFilter::SetSharedMesh);
}

}  // namespace Tavo::inline Engine
