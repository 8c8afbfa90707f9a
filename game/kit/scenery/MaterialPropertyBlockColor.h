#pragma once

#include "game/core/entity/EntityBase.h"

namespace Tavo::Game {

/// Tints one material slot of a renderer whenever it is enabled, and leaves the shared material alone.
class MaterialPropertyBlockColor : public EntityBase {
public:
    Ref<Engine::Renderer> Render;
    int MaterialIndex = 0;
    std::string MaterialProperty;
    Color Value = Color::White();

    void OnEnabled() override;
    /// Does nothing without a renderer, or without that slot.
    void SetValue();

    // For an authoring tool to pick from. The last two give nothing without a renderer.
    List<Ref<Engine::Renderer>> GetRendererList() const;
    /// Each material's name and slot.
    std::optional<List<std::pair<std::string, int>>> GetMaterialList() const;
    /// Empty: the property's name is typed in.
    std::optional<List<DropdownItem>> GetMaterialPropertyList() const;

    static void Describe(TypeBuilder<MaterialPropertyBlockColor>& type);
};

}  // namespace Tavo::Game
