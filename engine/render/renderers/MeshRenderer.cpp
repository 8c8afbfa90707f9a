#include "engine/render/renderers/MeshRenderer.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Transform.h"

namespace Tavo::inline Engine {

Mesh* MeshRenderer::FindMesh() {
    const MeshFilter* filter = _filter.Get();
    if (!filter) filter = (_filter = GetComponent<MeshFilter>()).Get();
    return filter ? filter->SharedMesh.Get() : nullptr;
}

Bounds MeshRenderer::Bounds() {
    const Mesh* mesh = FindMesh();
    if (!mesh) return EmptyBounds();
    if (!_worldBounds || _worldBounds->Mesh != mesh->Identity() || _worldBounds->MeshVersion != mesh->Version())
        _worldBounds = {mesh->Bounds().Transformed(OwnTransform().LocalToWorldMatrix()), mesh->Identity(),
                        mesh->Version()};
    return _worldBounds->Bounds;
}

void MeshRenderer::Submit(DrawList& list) {
    const DrawInstance instance{OwnTransform().LocalToWorldMatrix()};
    if (Mesh* mesh = FindMesh()) SubmitMesh(list, *mesh, {&instance, 1}, instance.Transform.GetPosition());
}

void MeshRenderer::OnEnabled() {
    Renderer::OnEnabled();
    WatchTransform(true);
}

void MeshRenderer::OnDisabled() {
    Renderer::OnDisabled();
    // It keeps watching while disabled, which costs nothing; its teardown stops that.
    _worldBounds.reset();
}

void MeshRenderer::Describe(TypeBuilder<MeshRenderer>& type) {
    type.Base<Renderer>().Field("IsStatic", &MeshRenderer::IsStatic);
}

}  // namespace Tavo::inline Engine
