#include "game/kit/controls/PlayerControlOmnidirectional.h"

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
    RaycastHit ground;
    const bool mayStep = ClampPosWithLayer ? Physical::PhysicsUtil::Raycast(target + Vector3::Up(), Vector3::Down(),
                                                                            ground, ProbeLength, WalkLayer)
                                           : ClampPosQuad;
    if (mayStep) SetPosition(target);
}

void PlayerControlOmnidirectional::Describe(TypeBuilder<PlayerControlOmnidirectional>& type) {
    using Control = PlayerControlOmnidirectional;
    type.Base<PlayerControl>()
        .Field("FixedStartPoint", &Control::FixedStartPoint)
        .Field("ClampPosQuad", &Control::ClampPosQuad)
        .Field("ClampMinPos", &Control::ClampMinPos)
        .Field("ClampMaxPos", &Control::ClampMaxPos)
        .Field("ClampPosWithLayer", &Control::ClampPosWithLayer)
        .Field("WalkLayer", &Control::WalkLayer);
}

}  // namespace Tavo::Game
