#include "framework/extension/rendering/MeshFilterExtension.h"

#include "engine/render/mesh/Mesh.h"
#include "engine/scene/Transform.h"

namespace Tavo::Extension::inline MeshFilterExtension {

Bounds GetBounds(Ref<MeshFilter> meshFilter, bool includeChildren) {
    if (!includeChildren) return meshFilter->SharedMesh()->Bounds();
    Bounds bounds(meshFilter->GetTransform()->Position(), {});
    for (const auto& part : meshFilter->GetComponentsInChildren<MeshFilter>())
        if (const Shared<Mesh> mesh = part->SharedMesh())
            bounds.Encapsulate(mesh->Bounds().Transformed(part->GetTransform()->LocalToWorldMatrix()));
    return bounds;
}

}  // namespace Tavo::Extension::inline MeshFilterExtension
