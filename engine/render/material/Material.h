#pragma once

#include "engine/render/material/PropertySheet.h"
#include "engine/render/material/Shader.h"

namespace Tavo::inline Engine {

/// A shader with values for its properties. `Instantiate` makes an independent copy.
///
/// "_SrcBlend", "_DstBlend", "_ZWrite", "_ZTest" and "_Cull" override the shader's render state. A texture's scale
/// and offset are the vector of its name followed by "_ST".
class Material : public Asset, public PropertySheet {
public:
    static constexpr std::string_view MainColorName = "_Color";
    static constexpr std::string_view MainTextureName = "_MainTex";

    /// With none, the material draws magenta.
    Shared<Engine::Shader> Shader;

    explicit Material(Shared<Engine::Shader> shader = nullptr) : Shader(std::move(shader)) {}
    /// One material for all who want a shader with its defaults. A missing shader logs one error.
    static const Shared<Material>& Default(std::string_view shaderName);

    /// Whether the shader declares it.
    bool HasProperty(std::string_view name) const;

    Engine::Color Color() const { return GetColor(MainColorName); }
    void SetColor(const Engine::Color& color) { SetColor(MainColorName, color); }
    using PropertySheet::SetColor;
    Shared<Texture> MainTexture() const { return GetTexture(MainTextureName); }
    void SetMainTexture(Shared<Texture> texture) { SetTexture(MainTextureName, std::move(texture)); }

    Vector2 GetTextureScale(std::string_view name) const;
    void SetTextureScale(std::string_view name, const Vector2& scale);
    Vector2 GetTextureOffset(std::string_view name) const;
    void SetTextureOffset(std::string_view name, const Vector2& offset);

    /// An enabled keyword is a `#define` in the shader.
    bool IsKeywordEnabled(std::string_view keyword) const;
    void SetKeyword(std::string_view keyword, bool enabled);
    void EnableKeyword(std::string_view keyword) { SetKeyword(keyword, true); }
    /// In alphabetical order.
    const List<std::string>& Keywords() const { return _keywords; }

    /// The shader's queue, unless one was set. Setting -1 goes back to the shader's.
    int RenderQueue() const;
    void SetRenderQueue(int queue) { _queue = queue; }
    RenderState State() const;
    void SetState(const RenderState& state);

    /// Sets every number, colour and vector that either material has or declares. `t` is clamped.
    void Lerp(const Material& start, const Material& end, float t);

    static void Describe(TypeBuilder<Material>& type);

private:
    Vector4 DefaultOf(std::string_view name) const override;

    List<std::string> _keywords;
    int _queue = -1;
};

}  // namespace Tavo::inline Engine
