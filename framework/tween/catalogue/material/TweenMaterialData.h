#pragma once

#include "engine/render/material/MaterialPropertyBlock.h"
#include "engine/render/renderers/Renderer.h"

namespace Tavo::Velora {

/// Where a renderer's tweened property goes.
enum class TweenMaterialMode {
    Property,  ///< Into its property block, though it is read from the renderer's own copy of the material.
    Instance,  ///< Into the renderer's own copy of the material.
    Shared,    ///< Into the material that it shares.
};
TAVO_ENUM(TweenMaterialMode, Property, Instance, Shared)

/// One property of one of a renderer's materials. Without a renderer or an index it reads as zero and ignores writes.
/// While the game is not playing, numbers go to the shared material whatever the mode.
class TweenMaterialData {
public:
    TweenMaterialMode Mode = TweenMaterialMode::Property;
    int Index = 0;
    std::string Property;  ///< Or the keyword.

    Ref<Engine::Renderer> Renderer;
    /// Copied from the renderer once, so two tweeners on one material overwrite each other's properties.
    std::optional<MaterialPropertyBlock> Block;

    /// Binds it to a renderer, and answers itself.
    TweenMaterialData& Cache(Ref<Engine::Renderer> renderer);

    Engine::Vector4 GetVector() const;
    void SetVector(const Engine::Vector4& vector);
    Engine::Color GetColor() const { return Engine::Color(GetVector()); }
    void SetColor(const Engine::Color& color) { SetVector(Engine::Vector4(color)); }
    float GetFloat() const { return GetVector().X; }
    void SetFloat(float number) { SetVector({number, 0, 0, 0}); }
    bool GetKeyword() const;
    void SetKeyword(bool isEnabled);

    /// Leaves it unbound and without an index.
    void Reset();

    static void Describe(TypeBuilder<TweenMaterialData>& type);

private:
    bool IsBound() const { return Renderer && Index >= 0; }
    TweenMaterialMode ModeForNumbers() const;
    /// Null when unbound, and for a number that is no mode.
    Engine::Material* MaterialIn(TweenMaterialMode mode) const;
};

}  // namespace Tavo::Velora
