#include "framework/extension/rendering/RendererExtension.h"

#include "engine/scene/Transform.h"
#include "engine/scene/frame/Application.h"

namespace Tavo::Extension::inline RendererExtension {

bool IsVisible(Ref<Renderer> renderer, Ref<Camera> camera) {
    return camera->ViewFrustum().Intersects(renderer->Bounds());
}

Bounds GetBounds(Ref<Renderer> renderer, bool includeChildren) {
    if (!includeChildren) return renderer->Bounds();
    Bounds bounds(renderer->GetTransform()->Position(), {});
    for (const auto& part : renderer->GetComponentsInChildren<Renderer>()) bounds.Encapsulate(part->Bounds());
    return bounds;
}

Shared<Material> GetMaterial(Ref<Renderer> renderer, int materialIndex) {
    if (!renderer->SharedMaterials.HasIndex(materialIndex)) return nullptr;
    return Application::IsPlaying() ? renderer->Materials()[materialIndex] : renderer->SharedMaterials[materialIndex];
}

void SetMaterial(Ref<Renderer> renderer, int materialIndex, Shared<Material> material) {
    if (materialIndex >= renderer->SharedMaterials.Count()) return;
    auto materials = renderer->Materials();
    materials[materialIndex] = std::move(material);
    renderer->SetMaterials(std::move(materials));
}

void SetSharedMaterial(Ref<Renderer> renderer, int materialIndex, Shared<Material> material) {
    if (materialIndex < renderer->SharedMaterials.Count())
        renderer->SharedMaterials[materialIndex] = std::move(material);
}

}  // namespace Tavo::Extension::inline RendererExtension
