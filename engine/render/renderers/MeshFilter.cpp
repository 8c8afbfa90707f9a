#include "engine/render/renderers/MeshFilter.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/renderers/MeshRenderer.h"

namespace Tavo::inline Engine {

Shared<Mesh> MeshFilter::Mesh() {
    if (SharedMesh && SharedMesh.Get() != _ownMesh.Get()) SetMesh(MakeShared<Engine::Mesh>(*SharedMesh));
    return SharedMesh;
}

void MeshFilter::SetMesh(Shared<Engine::Mesh> mesh) {
    _ownMesh = mesh;
    SharedMesh = std::move(mesh);
}

void MeshFilter::OnObjectDeactivated() {
    if (!std::exchange(_isWatched, false)) return;
    for (const Ref<MeshRenderer>& renderer : GetComponents<MeshRenderer>())
        if (renderer->_filter == this) renderer->_filter = nullptr;
}

void MeshFilter::Describe(TypeBuilder<MeshFilter>& type) {
    type.Base<Component>().Field("SharedMesh", &MeshFilter::SharedMesh);
}

}  // namespace Tavo::inline Engine
