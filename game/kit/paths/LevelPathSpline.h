#pragma once

#include "game/kit/paths/LevelPath.h"

namespace Tavo::inline Engine {
class Spline;
}  // namespace Tavo::inline Engine

namespace Tavo::Game {

/// A path along the first spline on its object or below it. Without one, all of its points are the origin.
class LevelPathSpline : public LevelPath {
public:
    Ref<Spline> Path;

    Vector3 StartPosition() const override { return GetPositionByFactor(0); }
    Vector3 EndPosition() const override { return GetPositionByFactor(1); }
    Vector3 StartForward() const override { return GetForward(0); }
    Vector3 EndForward() const override { return GetForward(1); }
    virtual Vector3 GetForward(float factor) const;

    void Init() override;
    Vector3 GetPositionByFactor(float factor) const override;
    /// Only going beyond the end counts as passing it.
    PathPlace GetPositionByDistance(float distance) const override;

    static void Describe(TypeBuilder<LevelPathSpline>& type);
};

}  // namespace Tavo::Game
