#include "framework/runtime/ui/effects/UIGradient.h"

namespace Tavo::UI {
namespace {

/// For each GradientType, how far each of a quad's six vertices is from the start colour to the end colour.
constexpr float Shares[][6] = {
    {1, 0, 0, 0, 1, 1},
    {0, 0, 1, 1, 1, 0},
    {0, 0.5f, 1, 1, 0.5f, 0},
    {0.5f, 0, 0.5f, 0.5f, 1, 0.5f},
};

}  // namespace

void UIGradient::ModifyMesh(VertexBuilder& mesh) {
    if (!IsActiveAndEnabled() || mesh.Vertices.IsEmpty()) return;
    List<UIVertex> stream = mesh.TriangleStream();
    if (const auto type = static_cast<std::size_t>(Type); type < std::size(Shares)) {
        const Color start = StartColor;
        const Color end = EndColor;
        for (int index = 0; index < stream.Count() / 6 * 6; ++index)
            stream[index].Color = Blend(stream[index].Color, start + (end - start) * Shares[type][index % 6]);
    }
    mesh.SetTriangleStream(std::move(stream));
}

Color32 UIGradient::Blend(const Color& old, const Color& color) const {
    Color blended = color;
    switch (BlendMode) {
        case ColorBlendMode::Override: break;
        case ColorBlendMode::Additive: blended = old + color; break;
        case ColorBlendMode::Multiply: blended = old * color; break;
        case ColorBlendMode::Minus: blended = old - color; break;
    }
    if (UseGraphicAlpha) blended.A *= old.A;
    return Color32(blended);
}

void UIGradient::Describe(TypeBuilder<UIGradient>& type) {
    type.Base<MeshEffect>()
        .Field("Type", &UIGradient::Type)
        .Field("BlendMode", &UIGradient::BlendMode)
        .Field("StartColor", &UIGradient::StartColor)
        .Field("EndColor", &UIGradient::EndColor)
        .Field("UseGraphicAlpha", &UIGradient::UseGraphicAlpha);
}

}  // namespace Tavo::UI
