#include "framework/extension/rendering/MaterialExtension.h"

#include "engine/base/Numeric.h"

namespace Tavo::Extension::inline MaterialExtension {

namespace {

enum BlendFactorNumber { Zero = 0, One = 1, SourceAlpha = 5, OneMinusSourceAlpha = 10 };

struct ModeSettings {
    int SourceBlend;
    int DestinationBlend;
    bool WritesDepth;
    std::string_view Keyword;
    int Queue;
};

constexpr std::array<ModeSettings, 4> Modes{{
    {One, Zero, true, "", -1},
    {One, Zero, true, "_ALPHATEST_ON", 2450},
    {SourceAlpha, OneMinusSourceAlpha, false, "_ALPHABLEND_ON", 3000},
    {One, OneMinusSourceAlpha, false, "_ALPHAPREMULTIPLY_ON", 3000},
}};

}  // namespace

RenderingMode GetRenderingMode(Shared<Material> material) {
    return static_cast<RenderingMode>(RoundTo(material->GetFloat("_Mode")));
}

void SetRenderingMode(Shared<Material> material, RenderingMode renderingMode) {
    const int number = static_cast<int>(renderingMode);
    material->SetInt("_Mode", number);
    if (number < 0 || number >= std::ssize(Modes)) return;

    const ModeSettings& chosen = Modes[number];
    material->SetInt("_SrcBlend", chosen.SourceBlend);
    material->SetInt("_DstBlend", chosen.DestinationBlend);
    material->SetInt("_ZWrite", chosen.WritesDepth);
    for (const ModeSettings& mode : Modes)
        if (!mode.Keyword.empty()) material->SetKeyword(mode.Keyword, &mode == &chosen);
    material->SetRenderQueue(chosen.Queue);
}

}  // namespace Tavo::Extension::inline MaterialExtension
