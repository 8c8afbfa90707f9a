#include "engine/render/renderers/MeshRenderer.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Transform.h"

namespace Tavo::inline Engine {

Mesh* MeshRenderer::FindMesh() {
    if (!_filter) {
        _filter = GetComponent<MeshFilter>().Get();
        if (!_filter) return nullptr;
        _filter->_isWatched = true;
    }
    return _filter->SharedMesh.Get();
}

const MeshRenderer::Kept* MeshRenderer::Refresh() {
    Mesh* mesh = FindMesh();
    if (!mesh) return nullptr;
    if (!_kept || _kept->MeshIdentity != mesh->Identity() || _kept->MeshVersion != mesh->Version()) {
        WatchTransform(true);
        const Matrix4x4& toWorld = OwnTransform().LocalToWorldMatrix();
        _kept = {toWorld, mesh->Bounds().Transformed(toWorld), mesh, mesh->Identity(), mesh->Version()};
    }
    return &*_kept;
}

Bounds MeshRenderer::Bounds() {
    const Kept* kept = Refresh();
    return kept ? kept->Bounds : EmptyBounds();
}

void MeshRenderer::Submit(DrawList& list) {
    const Kept* kept = Refresh();
    if (!kept) return;
    const DrawInstance instance{kept->LocalToWorld};
    SubmitMesh(list, *kept->Mesh, {&instance, 1}, instance.Transform.GetPosition());
}

void MeshRenderer::OnDisabled() {
    Renderer::OnDisabled();
    // It keeps watching while disabled, which costs nothing; its teardown stops that.
    _kept.reset();
}

void MeshRenderer::Describe(TypeBuilder<MeshRenderer>& type) {
    type.Base<Renderer>().Field("IsStatic", &MeshRenderer::IsStatic);
}

}  // namespace Tavo::inline Engine
