#include "engine/render/renderers/Renderer.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/mesh/Mesh.h"
#include "engine/render/renderers/RendererTable.h"
#include "engine/scene/Transform.h"

namespace Tavo::inline Engine {

Shared<Material> Renderer::SharedMaterial() const { return SharedMaterials.IsEmpty() ? nullptr : SharedMaterials[0]; }

void Renderer::SetSharedMaterial(Shared<Engine::Material> material) {
    if (!SharedMaterials.IsEmpty())
        SharedMaterials[0] = std::move(material);
    else if (material)
        SharedMaterials.Add(std::move(material));
}

Shared<Material> Renderer::Material() { return Materials()[0]; }

List<Shared<Material>> Renderer::Materials() {
    if (SharedMaterials.IsEmpty()) SharedMaterials.Add(nullptr);
    _ownMaterials.RemoveAll([](const auto& material) { return !material; });
    for (Shared<Engine::Material>& material : SharedMaterials) {
        if (material && _ownMaterials.Contains(material)) continue;
        material = MakeShared<Engine::Material>(material ? *material : *Material::Default(DefaultShader()));
        _ownMaterials.Add(material);
    }
    return SharedMaterials;
}

MaterialPropertyBlock Renderer::GetPropertyBlock(int materialIndex) const {
    CheckMaterialIndex(materialIndex);
    return _materialBlocks.HasIndex(materialIndex) ? _materialBlocks[materialIndex] : MaterialPropertyBlock();
}

void Renderer::SetPropertyBlock(const MaterialPropertyBlock& block, int materialIndex) {
    CheckMaterialIndex(materialIndex);
    if (!_materialBlocks.HasIndex(materialIndex)) _materialBlocks.Resize(materialIndex + 1);
    _materialBlocks[materialIndex] = block;
}

void Renderer::SetCastShadows(bool casts) {
    if (std::exchange(_castsShadows, casts) != casts) MarkChanged();
}

void Renderer::SetReceiveShadows(bool receives) {
    if (std::exchange(_receivesShadows, receives) != receives) MarkChanged();
}

void Renderer::OnEnabled() { RendererTable::Get().Add(*this); }
void Renderer::OnDisabled() { RendererTable::Get().Remove(*this); }

void Renderer::MarkChanged() { RendererTable::Get().MarkChanged(*this); }

void Renderer::SubmitMesh(DrawList& list, Mesh& mesh, std::span<const DrawInstance> instances, const Vector3& center,
                          Texture* mainTexture) {
    if (instances.empty()) return;
    for (int index = 0; index < std::max(mesh.SubMeshCount(), SharedMaterials.Count()); ++index) {
        Engine::Material* material = SharedMaterials.HasIndex(index) ? SharedMaterials[index].Get() : nullptr;
        const bool hasOwnBlock = _materialBlocks.HasIndex(index) && !_materialBlocks[index].IsEmpty();
        const MaterialPropertyBlock& block = hasOwnBlock ? _materialBlocks[index] : _block;
        const DrawState state{.Mesh = &mesh,
                              .SubMesh = std::min(index, mesh.SubMeshCount() - 1),
                              .Material = material ? material : Material::Default(DefaultShader()).Get(),
                              .Properties = block.IsEmpty() ? nullptr : &block,
                              .MainTexture = mainTexture,
                              .ReceivesShadows = _receivesShadows,
                              .IsMirrored = instances[0].Transform.IsMirroring()};
        list.Add(state, instances, SortingOrder, center);
    }
}

Bounds Renderer::EmptyBounds() const { return {GetTransform()->Position(), Vector3::Zero()}; }

void Renderer::CheckMaterialIndex(int index) const {
    const int count = std::max(SharedMaterials.Count(), 1);
    if (index < 0 || index >= count) ThrowBadIndex(index, count);
}

void Renderer::Describe(TypeBuilder<Renderer>& type) {
    type.Base<Component>()
        .Field("SharedMaterials", &Renderer::SharedMaterials)
        .StoredProperty("SharedMaterial", &Renderer::SharedMaterial, &Renderer::SetSharedMaterial)
        .StoredProperty("CastShadows", &Renderer::CastShadows, &Renderer::SetCastShadows)
        .StoredProperty("ReceiveShadows", &Renderer::ReceiveShadows, &Renderer::SetReceiveShadows)
        .Field("SortingOrder", &Renderer::SortingOrder);
}

}  // namespace Tavo::inline Engine
