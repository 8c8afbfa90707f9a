/*
 * Turns a mesh, materials, property blocks and shadow flags into draw list entries, and keeps the
 * worked-out states for the next frame. `SubmitMesh` asks `KeepsStatesFor` whether they still hold
 * and has `KeepStates` rebuild them if not. Setters of what the states contain call
 * `ForgetStates`; setters of what culling reads call `MarkChanged`, which lists the renderer in
 * `RendererTable` to be asked again. Enabling and disabling put it into that table and take it
 * out.
 */
#include "engine/render/renderers/Renderer.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/mesh/Mesh.h"
#include "engine/render/renderers/RendererTable.h"
#include "engine/render/texture/Texture.h"
#include "engine/scene/Transform.h"

namespace Tavo::inline Engine {

Shared<Material> Renderer::SharedMaterial() const { return SharedMaterials.IsEmpty() ? nullptr : SharedMaterials[0]; }

void Renderer::SetSharedMaterial(Shared<Engine::Material> material) {
    // Null replaces the first entry of a filled list but adds none to an empty one.
    if (!SharedMaterials.IsEmpty())
        SharedMaterials[0] = std::move(material);
    else if (material)
        SharedMaterials.Add(std::move(material));
}

Shared<Material> Renderer::Material() { return Materials()[0]; }

List<Shared<Material>> Renderer::Materials() {
    // Makes sure of one entry, so that `Material` can take index 0; the null becomes a copy of the
    // default below.
    if (SharedMaterials.IsEmpty()) SharedMaterials.Add(nullptr);
    _ownMaterials.RemoveAll([](const auto& material) { return !material; });
    for (Shared<Engine::Material>& material : SharedMaterials) {
        // Copies made earlier stay, so repeated calls give the same materials. A shared A listed
        // twice becomes two separate copies, since only the copies are entered as own.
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

void Renderer::SetPropertyBlock(const MaterialPropertyBlock& block) {
    _block = block;
    // A state holds null for an empty block, so it must be rebuilt even though `_block` keeps its
    // address.
    ForgetStates();
}

void Renderer::SetPropertyBlock(const MaterialPropertyBlock& block, int materialIndex) {
    CheckMaterialIndex(materialIndex);
    // Kept states point into `_materialBlocks`, whose elements `Resize` may move.
    ForgetStates();
    if (!_materialBlocks.HasIndex(materialIndex)) _materialBlocks.Resize(materialIndex + 1);
    _materialBlocks[materialIndex] = block;
}

void Renderer::SetCastShadows(bool casts) {
    // The states do not hold this flag, so only the table needs to hear of it.
    if (std::exchange(_castsShadows, casts) != casts) MarkChanged();
}

void Renderer::SetReceiveShadows(bool receives) {
    if (std::exchange(_receivesShadows, receives) == receives) return;
    ForgetStates();
    MarkChanged();
}

void Renderer::OnEnabled() { RendererTable::Get().Add(*this); }
void Renderer::OnDisabled() { RendererTable::Get().Remove(*this); }

void Renderer::MarkChanged() { RendererTable::Get().MarkChanged(*this); }

void Renderer::SubmitMesh(DrawList& list, Mesh& mesh, std::span<const DrawInstance> instances, const Vector3& center,
                          Texture* mainTexture) {
    // The first copy speaks for all, so mirrored and unmirrored ones belong in separate calls.
    if (!instances.empty())
        SubmitMesh(list, mesh, instances, center, mainTexture, instances[0].Transform.IsMirroring());
}

void Renderer::SubmitMesh(DrawList& list, Mesh& mesh, std::span<const DrawInstance> instances, const Vector3& center,
                          Texture* mainTexture, bool isMirrored) {
    if (instances.empty()) return;
    if (!KeepsStatesFor(mesh, mainTexture, isMirrored)) KeepStates(mesh, mainTexture, isMirrored);
    for (int index = 0; index < _keptStates.Count; ++index) {
        const KeptState& kept = KeptStateAt(index);
        list.Add(kept.State, kept.Hash, instances, SortingOrder, center);
    }
}

bool Renderer::KeepsStatesFor(const Engine::Mesh& mesh, const Texture* mainTexture, bool isMirrored) const {
    const KeptStates& kept = _keptStates;
    // The kept pointers are only compared, never followed, as their objects may be gone. A
    // forgotten mesh is null and matches none. The count matters too: with one sub-mesh, going
    // from one material to three would escape the loop below, which checks only the kept states.
    if (kept.Mesh != &mesh || kept.MeshIdentity != mesh.Identity() || kept.MeshVersion != mesh.Version() ||
        kept.MainTexture != mainTexture || (mainTexture && kept.MainTextureIdentity != mainTexture->Identity()) ||
        kept.IsMirrored != isMirrored || kept.MaterialCount != SharedMaterials.Count())
        return false;
    const std::span<const Shared<Engine::Material>> materials = SharedMaterials.Span();
    for (int index = 0; index < kept.Count; ++index) {
        const KeptState& state = KeptStateAt(index);
        const Engine::Material* material =
            static_cast<std::size_t>(index) < materials.size() ? materials[index].Get() : nullptr;
        if (material != state.Chosen || (material && material->Identity() != state.ChosenIdentity)) return false;
    }
    return true;
}

void Renderer::KeepStates(Engine::Mesh& mesh, Texture* mainTexture, bool isMirrored) {
    KeptStates& kept = _keptStates;
    kept.More.clear();
    // Two sub-meshes with three materials give three states, the last drawing sub-mesh 1 again.
    // Three sub-meshes with one material draw the last two with the default.
    kept.Count = std::max(mesh.SubMeshCount(), SharedMaterials.Count());
    for (int index = 0; index < kept.Count; ++index) {
        Engine::Material* material = SharedMaterials.HasIndex(index) ? SharedMaterials[index].Get() : nullptr;
        const bool hasOwnBlock = _materialBlocks.HasIndex(index) && !_materialBlocks[index].IsEmpty();
        // A reference and not a copy, because the state keeps the block's address after this loop.
        const MaterialPropertyBlock& block = hasOwnBlock ? _materialBlocks[index] : _block;
        const DrawState state{.Mesh = &mesh,
                              .SubMesh = std::min(index, mesh.SubMeshCount() - 1),
                              .Material = material ? material : Material::Default(DefaultShader()).Get(),
                              .Properties = block.IsEmpty() ? nullptr : &block,
                              .MainTexture = mainTexture,
                              .ReceivesShadows = _receivesShadows,
                              .IsMirrored = isMirrored};
        // Records the list's entry, null included, rather than the default that stood in for it,
        // since `KeepsStatesFor` compares with the list.
        const KeptState made{state, state.Hash(), material, material ? material->Identity() : 0};
        index == 0 ? void(kept.First = made) : kept.More.push_back(made);
    }
    kept.Mesh = &mesh;
    kept.MeshIdentity = mesh.Identity();
    kept.MeshVersion = mesh.Version();
    kept.MainTexture = mainTexture;
    kept.MainTextureIdentity = mainTexture ? mainTexture->Identity() : 0;
    kept.MaterialCount = SharedMaterials.Count();
    kept.IsMirrored = isMirrored;
}

Bounds Renderer::EmptyBounds() const { return {GetTransform()->Position(), Vector3::Zero()}; }

void Renderer::CheckMaterialIndex(int index) const {
    // An empty list still has index 0, for the default material. Sub-meshes do not count: with
    // three of them and one material, index 1 throws.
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
