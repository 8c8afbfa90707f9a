#pragma once

#include "engine/reflect/EnumNames.h"
#include "engine/ui/graphics/MeshEffect.h"

namespace Tavo::UI {

/// Recolours each quad of its object's graphic, and so each character of a label, from one colour to another.
class UIGradient : public MeshEffect {
public:
    /// The start colour is on the right, at the top, at the top left or at the top right.
    enum class GradientType { Horizontal, Vertical, LeftBank, RightBank };
    friend TAVO_ENUM(GradientType, Horizontal, Vertical, LeftBank, RightBank)
    enum class ColorBlendMode { Override, Additive, Multiply, Minus };
    friend TAVO_ENUM(ColorBlendMode, Override, Additive, Multiply, Minus)

    GradientType Type = GradientType::Vertical;
    ColorBlendMode BlendMode = ColorBlendMode::Override;
    Color32 StartColor = Color32::White();
    Color32 EndColor{0, 0, 0, 255};
    bool UseGraphicAlpha = true;  ///< Whether the result still fades with the graphic.

    void ModifyMesh(VertexBuilder& mesh) override;

    static void Describe(TypeBuilder<UIGradient>& type);

private:
    Color32 Blend(const Color& old, const Color& color) const;
};

}  // namespace Tavo::UI
