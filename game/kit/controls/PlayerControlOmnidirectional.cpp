#include "game/kit/controls/PlayerControlOmnidirectional.h"

#include <cmath>
#include <utility>

#include "engine/platform/input/Input.h"
#include "engine/reflect/TypeBuilder.h"
#include "framework/extension/physics/RigidbodyExtension.h"
#include "framework/maths/util/Vectors.h"
#include "framework/runtime/physics/PhysicsUtil.h"
#include "game/kit/player/PlayerMove.h"
#include "game/kit/player/PlayerState.h"

namespace Tavo::Game {

void PlayerControlOmnidirectional::OnFrame() {
    if (!IsGaming()) return;
    if (!State->EnableInput) {
        ClearInput();
        return;
    }

    if (Input::WasPointerPressed()) {
        _isMouseDown = true;
        _lastMousePosition = Input::PointerPosition();
    }
    if (Input::WasPointerReleased()) _isMouseDown = false;
    UpdateImpl(DeltaTime());
}

void PlayerControlOmnidirectional::UpdateImpl(float deltaTime) {
    if (!State->EnableInput) return;
    if (!_isMouseDown) {
        if (Rigidbody) Extension::RigidbodyExtension::ClearMomentum(Rigidbody);
        return;
    }

    const Vector2 pointer = Input::PointerPosition();
    const Vector2 drag = pointer - _lastMousePosition;
    if (!FixedStartPoint && drag.Magnitude() > _checkDistance)
        _lastMousePosition = pointer - drag.Normalized() * _checkDistance;

    const Vector3 direction = Vector3(drag.X, 0, drag.Y).Normalized();
    if (direction == Vector3::Zero()) return;

    const Vector3 step = direction * Move->MoveSpeedActually() * deltaTime;
    if (const Vector3 facing = step.Normalized(); facing != Vector3::Zero()) Move->TurnToward(facing);
    StepTo(Position() + step);
}

void PlayerControlOmnidirectional::StepTo(Vector3 target) {
    constexpr float ProbeLength = 10;

    if (ClampPosQuad) target = Maths::MathUtil::Clamp(target, ClampMinPos, ClampMaxPos);
    target = KeepOffSolid(target);
    RaycastHit ground;
    const bool mayStep = ClampPosWithLayer ? Physical::PhysicsUtil::Raycast(target + Vector3::Up(), Vector3::Down(),
                                                                            ground, ProbeLength, WalkLayer)
                                           : ClampPosQuad;
    if (mayStep) SetPosition(target);
}

Vector3 PlayerControlOmnidirectional::KeepOffSolid(Vector3 target) const {
    const Vector3 from = Position();
    if (!IsOnSolid(target) || IsOnSolid(from)) return target;
    // Along the edge: the longer of the step's two parts that stays off.
    Vector3 alongX(target.X, target.Y, from.Z), alongZ(from.X, target.Y, target.Z);
    if (std::abs(target.X - from.X) < std::abs(target.Z - from.Z)) std::swap(alongX, alongZ);
    for (const Vector3 along : {alongX, alongZ})
        if (!IsOnSolid(along)) return along;
    return from;
}

bool PlayerControlOmnidirectional::IsOnSolid(Vector3 position) const {
    constexpr float Probe = 0.01f;
    return SolidLayer != 0 &&
           !Physical::PhysicsUtil::CollidersInSphere(position + Vector3::Up(), Probe, SolidLayer).empty();
}

void PlayerControlOmnidirectional::Describe(TypeBuilder<PlayerControlOmnidirectional>& type) {
    using Control = PlayerControlOmnidirectional;
    type.Base<PlayerControl>()
        .Field("FixedStartPoint", &Control::FixedStartPoint)
        .Field("ClampPosQuad", &Control::ClampPosQuad)
        .Field("ClampMinPos", &Control::ClampMinPos)
        .Field("ClampMaxPos", &Control::ClampMaxPos)
        .Field("ClampPosWithLayer", &Control::ClampPosWithLayer)
        .Field("WalkLayer", &Control::WalkLayer)
        .Field("SolidLayer", &Control::SolidLayer);
}

}  // namespace Tavo::Game
