/*
 * Prepares the paths of one level block and draws the block's axes. The block's own measures are
 * read from its first path, so the list must not be empty when they are asked for.
 */
#include "game/kit/paths/LevelBlock.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/DebugDraw.h"

namespace Tavo::Game {

void LevelBlock::Init() {
    // Paths measure themselves here, so `Length` is not valid before.
    for (const auto& path : PathList) path->Init();
}

void LevelBlock::OnDrawGuides() const {
    constexpr float AxisLength = 100;
    const auto block = GetTransform();
    const Vector3 origin = block->Position();
    DebugDraw::Line(origin, origin + block->Right() * AxisLength, Color::Red());
    DebugDraw::Line(origin, origin + block->Up() * AxisLength, Color::Green());
    DebugDraw::Line(origin, origin + block->Forward() * AxisLength, Color::Blue());
}

void LevelBlock::Describe(TypeBuilder<LevelBlock>& type) {
    type.Base<EntityBase>().Field("PathList", &LevelBlock::PathList);
}

}  // namespace Tavo::Game
