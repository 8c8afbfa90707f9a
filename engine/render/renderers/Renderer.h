#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/base/maths/Bounds.h"
#include "engine/render/material/Material.h"
#include "engine/render/material/MaterialPropertyBlock.h"
#include "engine/render/renderers/DrawList.h"
#include "engine/scene/Component.h"

namespace Tavo::inline Engine {

/// The base of all that a camera draws. Renderers with the same mesh, material and properties share a draw call.
class Renderer : public Component {
public:
    /// One for each sub-mesh. A missing or null one draws as the renderer's default.
    List<Shared<Engine::Material>> SharedMaterials;
    int SortingOrder = 0;  ///< Within a render queue, higher ones are drawn later.

    bool CastShadows() const { return _castsShadows; }
    void SetCastShadows(bool casts);
    bool ReceiveShadows() const { return _receivesShadows; }
    void SetReceiveShadows(bool receives);

    /// The first, or null.
    Shared<Engine::Material> SharedMaterial() const;
    void SetSharedMaterial(Shared<Engine::Material> material);

    /// Reading these first replaces each material by a copy of the renderer's own, so that changes touch no other
    /// renderer. That costs it a draw call of its own.
    Shared<Engine::Material> Material();
    List<Shared<Engine::Material>> Materials();
    void SetMaterial(Shared<Engine::Material> material) { SetSharedMaterial(std::move(material)); }
    void SetMaterials(List<Shared<Engine::Material>> materials) { SharedMaterials = std::move(materials); }

    /// The block for all materials that have none of their own. Setting an empty one removes it.
    const MaterialPropertyBlock& GetPropertyBlock() const { return _block; }
    void SetPropertyBlock(const MaterialPropertyBlock& block);
    /// The block of one material. An index that is no material's throws OutOfRangeError.
    MaterialPropertyBlock GetPropertyBlock(int materialIndex) const;
    void SetPropertyBlock(const MaterialPropertyBlock& block, int materialIndex);

    /// In the world. With nothing to draw, a point at the object's position.
    virtual Engine::Bounds Bounds() = 0;
    /// Adds what it draws. Called for each pass that sees its bounds.
    virtual void Submit(DrawList& list) = 0;

    void OnEnabled() override;
    void OnDisabled() override;
    static void Describe(TypeBuilder<Renderer>& type);

    static constexpr std::uint32_t NoSlot = UINT32_MAX;

protected:
    /// Whether it calls `MarkChanged` whenever its bounds change. Cameras ask one that does not in every frame.
    virtual bool TellsChanges() const { return false; }
    /// Has cameras ask for its bounds again before they next cull.
    void MarkChanged();
    /// The mesh whose edits in place change its bounds, while it keeps them; cameras watch its version.
    virtual const Mesh* KeptMesh() const { return nullptr; }

    /// The shader of the default material.
    virtual std::string_view DefaultShader() const { return "Lit"; }
    /// Adds copies of a mesh once for each sub-mesh, or for each material if there are more of those.
    void SubmitMesh(DrawList& list, Mesh& mesh, std::span<const DrawInstance> instances, const Vector3& center,
                    Texture* mainTexture = nullptr);
    /// The same for one who knows whether the first copy's transform mirrors.
    void SubmitMesh(DrawList& list, Mesh& mesh, std::span<const DrawInstance> instances, const Vector3& center,
                    Texture* mainTexture, bool isMirrored);
    Engine::Bounds EmptyBounds() const;

private:
    friend class RendererTable;

    /// A state that `SubmitMesh` worked out, with its hash and the entry of `SharedMaterials` that it came from.
    struct KeptState {
        DrawState State;
        std::size_t Hash = 0;
        const Engine::Material* Chosen = nullptr;  ///< Null for the default material.
        ObjectId ChosenIdentity = 0;
    };

    /// What `SubmitMesh` last drew and how, so that a renderer that draws alike from frame to frame finds its
    /// materials and hashes its states only after a change. Identities are compared too, since an object may take
    /// another's, and a freed one's address may come again.
    struct KeptStates {
        /// One for each sub-mesh or material. The first lies in the renderer, where most renderers' only one is
        /// read without a further trip to memory.
        KeptState First;
        std::vector<KeptState> More;
        int Count = 0;
        const Engine::Mesh* Mesh = nullptr;  ///< Null while nothing is kept.
        ObjectId MeshIdentity = 0;
        unsigned MeshVersion = 0;
        const Texture* MainTexture = nullptr;
        ObjectId MainTextureIdentity = 0;
        int MaterialCount = 0;
        bool IsMirrored = false;
    };

    void CheckMaterialIndex(int index) const;
    const KeptState& KeptStateAt(int index) const {
        return index == 0 ? _keptStates.First : _keptStates.More[index - 1];
    }
    bool KeepsStatesFor(const Engine::Mesh& mesh, const Texture* mainTexture, bool isMirrored) const;
    void KeepStates(Engine::Mesh& mesh, Texture* mainTexture, bool isMirrored);
    /// For a change of blocks or shadow flags, which the kept states hold.
    void ForgetStates() { _keptStates.Mesh = nullptr; }
    void OnLayerChanged() override { MarkChanged(); }

    List<Ref<Engine::Material>> _ownMaterials;
    MaterialPropertyBlock _block;
    List<MaterialPropertyBlock> _materialBlocks;
    KeptStates _keptStates;
    bool _castsShadows = true;
    bool _receivesShadows = true;
    bool _isMarked = false;        ///< Listed to be asked again, or asked in every frame anyway.
    std::uint32_t _slot = NoSlot;  ///< In the table of enabled renderers.
};

}  // namespace Tavo::inline Engine
