/*
 * Bakes static renderers that share a cell and all drawing settings into one mesh per group.
 * Combine filters with CanMerge, sorts by the key from GroupOf, and passes groups of two or more
 * to Merge. The sources are disabled, not removed, so a later call passes over them.
 */
#include "engine/render/renderers/StaticBatching.h"

#include <map>

#include "engine/base/maths/Vector3Int.h"
#include "engine/render/renderers/MeshRenderer.h"

namespace Tavo::inline Engine::StaticBatching {
namespace {

constexpr float CellSize = 12;

// A batch has one material and no property block, so a renderer qualifies only if both its general
// block and the one for slot 0 are empty.
bool CanMerge(MeshRenderer& renderer) {
    const Mesh* mesh = renderer.FindMesh();
    return renderer.IsStatic && renderer.Enabled() && mesh && mesh->SubMeshCount() == 1 &&
           renderer.SharedMaterials.Count() <= 1 && renderer.GetPropertyBlock().IsEmpty() &&
           renderer.GetPropertyBlock(0).IsEmpty();
}

auto GroupOf(MeshRenderer& renderer) {
    // Height is left out of the key, so things stacked above each other can merge. A centre at x
    // 30 falls in cell 2, and one at x -1 in cell -1.
    const Vector3Int cell = Vector3Int::FloorToInt(renderer.Bounds().Center / CellSize);
    const Shared<Material> material = renderer.SharedMaterial();
    return std::tuple(cell.X, cell.Z, material ? material->Identity() : 0, renderer.GetSceneObject()->Layer(),
                      renderer.CastShadows(), renderer.ReceiveShadows(), renderer.SortingOrder);
}

void Merge(const List<Ref<MeshRenderer>>& group, const Ref<Transform>& root) {
    const Matrix4x4 toRoot = root->WorldToLocalMatrix();
    Geometry merged;
    for (const Ref<MeshRenderer>& renderer : group) {
        const Geometry& part = renderer->FindMesh()->GetGeometry();
        // Vertices are baked into the root's space, because the batch becomes its child. Moving a
        // source afterwards does not move its merged shape.
        merged.Append(part.Vertices, part.Indices, toRoot * renderer->GetTransform()->LocalToWorldMatrix());
        renderer->SetEnabled(false);
    }
    const MeshRenderer& first = *group.Front();
    const auto object = SceneObject::Create("Static Batch", root);
    object->SetLayer(first.GetSceneObject()->Layer());
    object->AddComponent<MeshFilter>()->SetMesh(MakeShared<Mesh>(merged));
    const auto renderer = object->AddComponent<MeshRenderer>();
    // The first renderer can speak for the group, since the settings copied here are part of the
    // key.
    renderer->SharedMaterials = first.SharedMaterials;
    renderer->SetCastShadows(first.CastShadows());
    renderer->SetReceiveShadows(first.ReceiveShadows());
    renderer->SortingOrder = first.SortingOrder;
}

}  // namespace

void Combine(Ref<SceneObject> root) {
    std::map<decltype(GroupOf(std::declval<MeshRenderer&>())), List<Ref<MeshRenderer>>> groups;
    // Grouping ends before any merging starts, so the new batch objects are not among the
    // renderers being sorted.
    for (const Ref<MeshRenderer>& renderer : root->GetComponentsInChildren<MeshRenderer>())
        if (CanMerge(*renderer)) groups[GroupOf(*renderer)].Add(renderer);
    for (const auto& [key, group] : groups)
        if (group.Count() > 1) Merge(group, root->GetTransform());
}

}  // namespace Tavo::inline Engine::StaticBatching
