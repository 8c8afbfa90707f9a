#include "engine/render/renderers/MeshRenderer.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Transform.h"

namespace Tavo::inline Engine {

Mesh* MeshRenderer::FindMesh() {
    if (!_filter) _filter = GetComponent<MeshFilter>();
    return _filter ? _filter->SharedMesh.Get() : nullptr;
}

Bounds MeshRenderer::Bounds() {
    const Mesh* mesh = FindMesh();
    return mesh ? mesh->Bounds().Transformed(GetTransform()->LocalToWorldMatrix()) : EmptyBounds();
}

void MeshRenderer::Submit(DrawList& list) {
    const DrawInstance instance{GetTransform()->LocalToWorldMatrix()};
    if (Mesh* mesh = FindMesh()) SubmitMesh(list, *mesh, {&instance, 1}, instance.Transform.GetPosition());
}

void MeshRenderer::Describe(TypeBuilder<MeshRenderer>& type) {
    type.Base<Renderer>().Field("IsStatic", &MeshRenderer::IsStatic);
}

}  // namespace Tavo::inline Engine
