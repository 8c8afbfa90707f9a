/*
 * Aims and previews a throw while the finger drags over `TouchLayer`. `IsMouseDown` means that a
 * press landed on that layer; `IsThrowing` means that an aim has begun, which takes a further hit
 * in the update. `Aim` then derives direction and speed from the finger's place relative to the
 * start, draws the arc and calls `OnThrow`. A release reports the last aimed direction.
 */
#include "game/kit/controls/PlayerControlThrow.h"

#include "engine/navigation/Spline.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/renderers/LineRenderer.h"
#include "game/kit/controls/AimPreview.h"
#include "game/kit/player/PlayerState.h"
#include "game/kit/touch/PointerRay.h"

namespace Tavo::Game {

Vector3 PlayerControlThrow::StartPosition() const { return StartPos ? StartPos->Position() : Position(); }

void PlayerControlThrow::InitComponent() {
    ClearInput();
    IsThrowing = false;
}

void PlayerControlThrow::OnFrame() {
    if (!State) return;
    // Losing input abandons the throw without calling `OnThrowEnd`.
    if (!State->EnableInput) IsMouseDown = IsThrowing = false;
    // As with the shot, the marker shows the aim as the frame found it.
    if (TouchObj) TouchObj->SetActive(IsThrowing);
    if (IsGaming() && State->EnableInput) UpdateImpl(DeltaTime());
}

void PlayerControlThrow::UpdateImpl([[maybe_unused]] float deltaTime) {
    RaycastHit hit;
    if (Input::WasPointerPressed()) {
        IsThrowing = false;
        // A press that misses the layer is not followed, even if the finger later slides onto it.
        if (RaycastPointer(hit, 1000, TouchLayer)) IsMouseDown = true;
    }
    if (Input::WasPointerReleased()) {
        if (!IsMouseDown) return;
        IsMouseDown = false;
        // A tap pressed and released within one frame has not begun an aim, so neither
        // `OnThrowStart` nor `OnThrowEnd` is called for it.
        if (IsThrowing) {
            // `IsThrowing` is cleared only after the call, so the listener still finds it set,
            // while `IsMouseDown` is already false.
            OnThrowEnd(ThrowDirection);
            IsThrowing = false;
        }
    }
    if (IsMouseDown && RaycastPointer(hit, 1000, TouchLayer)) {
        TouchPosition = hit.Point;
        // The first hit starts the aim, after `TouchPosition` is set, so `OnThrowStart` can read
        // the touched point.
        if (!IsThrowing) {
            IsThrowing = true;
            OnThrowStart();
        }
    }
    // Tests the aim and not the ray: if the finger slides off the layer, aiming continues from the
    // last point touched.
    if (IsThrowing) Aim();
    if (Thrower) Thrower->SetForward(IsThrowing ? ThrowDirection : Vector3::Forward());
}

void PlayerControlThrow::Aim() {
    // The level part of the way from the finger to the start: the higher the start stands over the touched point,
    // the shorter it is, and the steeper the throw.
    const Vector3 away = (StartPosition() - TouchPosition).Normalized();
    // With the start level with the touch, the parts are 1 along and 0.5 up, about 27 degrees.
    // With the start 3 above and 4 away, the level part shrinks to 0.8, about 32 degrees.
    ThrowDirection = Vector3(away.X, 0.5f, away.Z).Normalized();
    ThrowSpeed = ThrowSpeedMap.Lerp(Vector3::Distance(StartPosition(), TouchPosition));

    const List<Vector3> path = CalculateParabola(StartPosition(), ThrowDirection, ThrowSpeed);
    ShowAimPreview(path, LineRenderer, PreviewSpline);
    if (DropPoint) {
        // The path holds at least the start point, so the last index exists.
        DropPoint->SetPosition(path[path.Count() - 1]);
        DropPoint->SetLocalScale({Range, Range, Range});
    }
    OnThrow(ThrowDirection);
}

// Steps the flight until the next point would fall below `DropHeight`, which is left out. From
// height 1 with upward speed 2, gravity -10, a step of 0.1 and a drop height of 0, the heights are
// 1, 1.2, 1.3, 1.3, 1.2, 1, 0.7 and 0.3; the next, -0.2, ends it. A smaller step brings the last
// point nearer to the drop height at the cost of more points.
List<Vector3> PlayerControlThrow::CalculateParabola(Vector3 startPos, Vector3 direction, float speed) const {
    const Vector3 gravity = PhysicsSettings::Current().Gravity;
    List<Vector3> points{startPos};
    // A step of zero would leave the point in place and the loop would not end.
    if (CacheTimeStep <= 0) return points;

    Vector3 point = startPos;
    Vector3 velocity = direction * speed;
    while (true) {
        point.Y += velocity.Y * CacheTimeStep;
        if (point.Y < DropHeight) return points;
        // Still rising under a gravity that never pulls down: it would not come back.
        if (velocity.Y >= 0 && gravity.Y >= 0) return {startPos};
        point.X += velocity.X * CacheTimeStep;
        point.Z += velocity.Z * CacheTimeStep;
        velocity += gravity * CacheTimeStep;
        points.Add(point);
    }
}

void PlayerControlThrow::Describe(TypeBuilder<PlayerControlThrow>& type) {
    using Control = PlayerControlThrow;
    type.Base<PlayerControl>()
        .Field("CacheTimeStep", &Control::CacheTimeStep)
        .Field("DropHeight", &Control::DropHeight)
        .Field("ThrowSpeedMap", &Control::ThrowSpeedMap)
        .Field("ThrowSpeed", &Control::ThrowSpeed)
        .Field("Range", &Control::Range)
        .Field("TouchLayer", &Control::TouchLayer)
        .Field("LineRenderer", &Control::LineRenderer)
        .Field("PreviewSpline", &Control::PreviewSpline)
        .Field("Thrower", &Control::Thrower)
        .Field("StartPos", &Control::StartPos)
        .Field("DropPoint", &Control::DropPoint)
        .Field("TouchObj", &Control::TouchObj);
}

}  // namespace Tavo::Game
