#pragma once

#include "engine/base/maths/LayerMask.h"
#include "game/core/data/RangeMap.h"
#include "game/kit/controls/PlayerControl.h"

namespace Tavo::inline Engine {
class LineRenderer;
class Spline;
}  // namespace Tavo::inline Engine

namespace Tavo::Game {

/// Aims a throw at the ground: the throw leaves the start point away from the touched point, about 27 degrees up when
/// the two are level and steeper the higher the start stands over it, and the further the finger is from the start
/// the faster it goes. The preview is the parabola down to `DropHeight`. The throw itself is left to whoever listens.
class PlayerControlThrow : public PlayerControl {
public:
    float CacheTimeStep = 0.1f;   ///< Seconds between the parabola's points.
    float DropHeight = 0;         ///< The parabola ends below it.
    RangeMapFloat ThrowSpeedMap;  ///< From the distance between the start and the touched point.
    float ThrowSpeed = 1;
    float Range = 1;  ///< Scale of the drop marker.
    LayerMask TouchLayer;
    Ref<Engine::LineRenderer> LineRenderer;
    Ref<Spline> PreviewSpline;
    Ref<Transform> Thrower;   ///< Turned to the throw.
    Ref<Transform> StartPos;  ///< Where the throw starts; the player without one.
    Ref<Transform> DropPoint;
    Ref<SceneObject> TouchObj;  ///< Shown while a throw is aimed.
    Action OnThrowStart = [] {};
    Delegate<void(Vector3)> OnThrow = [](Vector3) {};  ///< Each frame of aiming.
    Delegate<void(Vector3)> OnThrowEnd = [](Vector3) {};
    Vector3 ThrowDirection;
    Vector3 TouchPosition;
    bool IsMouseDown = false;
    bool IsThrowing = false;  ///< The finger has touched the ground since it came down.

    Vector3 StartPosition() const;

    PlayerControlMode ControlMode() const override { return PlayerControlMode::Throw; }
    void InitComponent() override;
    void OnFrame() override;
    void UpdateImpl(float deltaTime) override;
    void ClearInput() override { IsMouseDown = false; }

    /// From the start point, one point each `CacheTimeStep` under the engine's gravity, while above `DropHeight`.
    /// Without a time step, or with a path that never comes down, it holds the start point alone.
    List<Vector3> CalculateParabola(Vector3 startPos, Vector3 direction, float speed) const;

    static void Describe(TypeBuilder<PlayerControlThrow>& type);

private:
    void Aim();
};

}  // namespace Tavo::Game
