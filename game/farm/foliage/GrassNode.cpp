/*
 * Brings the placeholders' positions to the grass's renderer in one of two ways. The Refresh with
 * arguments, which the manager calls, writes the whole list into the shared material. The one
 * without finds the nearest placeholder itself and sets a single strength in a property block,
 * which affects this renderer alone.
 */
#include "game/farm/foliage/GrassNode.h"

#include <algorithm>
#include <limits>

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/material/Material.h"
#include "engine/render/renderers/Renderer.h"
#include "framework/runtime/util/RandUtil.h"
#include "game/farm/foliage/GrassManager.h"

namespace Tavo::Game {

void GrassNode::OnEnabled() {
    EntityBase::OnEnabled();
    GrassManager::Ins()->Register(Ref(this));
    // This replaces the whole local rotation, X and Z included.
    if (RandRotate) SetLocalEulerAngles({0, 90 * static_cast<float>(Util::RandInt(0, 4)), 0});
}

void GrassNode::OnDisabled() {
    EntityBase::OnDisabled();
    if (const auto manager = GrassManager::Ins()) manager->DeRegister(Ref(this));
}

Shared<MaterialPropertyBlock> GrassNode::GetPropertyBlock(Ref<Engine::Renderer> render) const {
    // A reference to the dictionary's own entry, so the assignment below also stores the new block
    // for later calls.
    Shared<MaterialPropertyBlock>& block = RenderPropertyBlockDic.FindOrAdd(render);
    if (!block) block = MakeShared<MaterialPropertyBlock>(render->GetPropertyBlock(MaterialIndex));
    return block;
}

void GrassNode::Refresh() {
    // With no placeholder this start value remains, which gives a strength of 0.
    float nearestSquared = std::numeric_limits<float>::max();
    for (const auto& placeholder : GrassManager::Ins()->PlaceholderList)
        nearestSquared = std::min(nearestSquared, (placeholder->Position() - Position()).SqrMagnitude());
    // The strength falls evenly with the squared distance. With a radius of 1, a placeholder 0.5
    // away has a square of 0.25 and gives 0.75, which the default power of 2 turns into an
    // extrusion of 1.5.
    const float strength = nearestSquared > ExtrusionRadius ? 0 : 1 - nearestSquared / ExtrusionRadius;

    const Shared<MaterialPropertyBlock> block = GetPropertyBlock(Renderer);
    block->SetFloat(ExtrusionProperty, ExtrusionPower * strength);
    Renderer->SetPropertyBlock(*block, MaterialIndex);
}

void GrassNode::Refresh(const List<Vector4>& placeholderArray, int placeholderCount) {
    // Nodes with the same material write the same values to it, so their order doesn't matter.
    const Shared<Material> material = Renderer ? Renderer->SharedMaterial() : nullptr;
    if (!material) return;
    material->SetVectorArray(PlaceholderPositionsProperty, placeholderArray);
    material->SetFloat(PlaceholderCountProperty, static_cast<float>(placeholderCount));
}

void GrassNode::Describe(TypeBuilder<GrassNode>& type) {
    type.Base<EntityBase>()
        .Field("MaterialIndex", &GrassNode::MaterialIndex)
        .Field("ExtrusionProperty", &GrassNode::ExtrusionProperty)
        .Field("PlaceholderPositionsProperty", &GrassNode::PlaceholderPositionsProperty)
        .Field("PlaceholderCountProperty", &GrassNode::PlaceholderCountProperty)
        .Field("ExtrusionRadius", &GrassNode::ExtrusionRadius)
        .Field("ExtrusionPower", &GrassNode::ExtrusionPower)
        .Field("RandRotate", &GrassNode::RandRotate);
}

}  // namespace Tavo::Game
