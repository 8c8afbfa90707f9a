/*
 * Writes one colour into a renderer's property block for a single material slot, on enabling or
 * when `SetValue` is called. The list methods offer renderers and slots to choose from, and their
 * results match the fields that `SetValue` uses.
 */
#include "game/kit/scenery/MaterialPropertyBlockColor.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/renderers/Renderer.h"

namespace Tavo::Game {

void MaterialPropertyBlockColor::OnEnabled() {
    EntityBase::OnEnabled();
    SetValue();
}

void MaterialPropertyBlockColor::SetValue() {
    if (!Render || !Render->SharedMaterials.HasIndex(MaterialIndex)) return;
    // Starts from the slot's current block, so that properties set by others survive when it is
    // written back.
    MaterialPropertyBlock block = Render->GetPropertyBlock(MaterialIndex);
    block.SetColor(MaterialProperty, Value);
    Render->SetPropertyBlock(block, MaterialIndex);
}

List<Ref<Renderer>> MaterialPropertyBlockColor::GetRendererList() const {
    return GetComponentsInChildren<Engine::Renderer>();
}

std::optional<List<std::pair<std::string, int>>> MaterialPropertyBlockColor::GetMaterialList() const {
    // No value means that no renderer is chosen, as opposed to a renderer with an empty list.
    if (!Render) return std::nullopt;
    List<std::pair<std::string, int>> slots;
    // The count before adding is the slot's index. An empty slot is listed with an empty name,
    // which keeps the later indices right.
    for (const Shared<Material>& material : Render->SharedMaterials)
        slots.Add({material ? material->Name() : std::string(), slots.Count()});
    return slots;
}

std::optional<List<DropdownItem>> MaterialPropertyBlockColor::GetMaterialPropertyList() const {
    if (!Render) return std::nullopt;
    return List<DropdownItem>();
}

void MaterialPropertyBlockColor::Describe(TypeBuilder<MaterialPropertyBlockColor>& type) {
    type.Base<EntityBase>()
        .Field("Render", &MaterialPropertyBlockColor::Render)
        .Field("MaterialIndex", &MaterialPropertyBlockColor::MaterialIndex)
        .Field("MaterialProperty", &MaterialPropertyBlockColor::MaterialProperty)
        .Field("Value", &MaterialPropertyBlockColor::Value);
}

}  // namespace Tavo::Game
