/*
 * Keeps the chosen level as an index into a table of render scales and passes the share found
 * there to `Graphics`.
 */
#include "engine/render/QualitySettings.h"

#include <algorithm>
#include <array>

#include "engine/render/Graphics.h"

namespace Tavo::inline Engine::QualitySettings {
namespace {

// In the order of `Names`; the two must keep the same length.
constexpr std::array RenderScales{0.5f, 0.75f, 1.0f};

int level = static_cast<int>(RenderScales.size()) - 1;

}  // namespace

const List<std::string>& Names() {
    static const List<std::string> names{"Low", "Medium", "High"};
    return names;
}

int Level() { return level; }

void SetLevel(int newLevel) {
    level = std::clamp(newLevel, 0, static_cast<int>(RenderScales.size()) - 1);
    Graphics::SetRenderScale(RenderScales[level], RenderScales[level]);
}

}  // namespace Tavo::inline Engine::QualitySettings
