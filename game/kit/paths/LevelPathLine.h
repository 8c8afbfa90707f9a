#pragma once

#include "game/kit/paths/LevelPath.h"

namespace Tavo::Game {

/// A straight path. While an end is missing, all of its points are the origin.
class LevelPathLine : public LevelPath {
public:
    Ref<Transform> Start;
    Ref<Transform> End;

    Vector3 StartPosition() const override { return GetPositionByFactor(0); }
    Vector3 EndPosition() const override { return GetPositionByFactor(1); }
    /// Both are as long as the path.
    Vector3 StartForward() const override { return EndPosition() - StartPosition(); }
    Vector3 EndForward() const override { return StartForward(); }

    void Init() override;
    Vector3 GetPositionByFactor(float factor) const override;
    /// Reaching the end counts as passing it.
    PathPlace GetPositionByDistance(float distance) const override;

    static void Describe(TypeBuilder<LevelPathLine>& type);
};

}  // namespace Tavo::Game
