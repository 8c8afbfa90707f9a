/*
 * Draws a path of whatever shape as 100 straight pieces, sampled through the virtual
 * `GetPositionByFactor`.
 */
#include "game/kit/paths/LevelPath.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/DebugDraw.h"

namespace Tavo::Game {

void LevelPath::OnDrawGuides() const {
    constexpr int Segments = 100;
    // The cast comes before the division, as whole numbers would give 0 for each `i` below 100.
    const auto pointAt = [this](int i) { return GetPositionByFactor(static_cast<float>(i) / Segments); };
    for (int i = 0; i < Segments; ++i) DebugDraw::Line(pointAt(i), pointAt(i + 1), Color::Red());
}

void LevelPath::Describe(TypeBuilder<LevelPath>& type) { type.Base<EntityBase>().Field("Width", &LevelPath::Width); }

}  // namespace Tavo::Game
