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
    if (!IsGaming()) {
        _pressedWhileHeld.reset();  // a press before play is not one made while the train was held
        return;
    }
    if (!State->EnableInput) {
        ClearInput();
        // A finger that comes down while the player is held, as while the seeds that a page asked for fly onto the
        // train, steers from where it came down once the player may move: it need not be lifted and pressed again. A
        // touch that was being followed when the input went stays forgotten.
        if (Input::WasPointerPressed()) _pressedWhileHeld = Input::PointerPosition();
        if (!Input::IsPointerHeld()) _pressedWhileHeld.reset();
        return;
    }

    if (Input::WasPointerPressed()) {
        _isMouseDown = true;
        _lastMousePosition = Input::PointerPosition();
    } else if (_pressedWhileHeld && Input::IsPointerHeld()) {
        _isMouseDown = true;
        _lastMousePosition = *_pressedWhileHeld;
    }
    _pressedWhileHeld.reset();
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

    // It turns toward its step, so one that cannot move this frame keeps its heading.
    const Vector3 step = direction * Move->MoveSpeedActually() * deltaTime;
    const Vector3 facing = step.Normalized();
    StepTo(Position() + step, facing == Vector3::Zero() ? Forward() : Move->HeadingToward(facing));
}

void PlayerControlOmnidirectional::StepTo(Vector3 target, Vector3 heading) {
    constexpr float ProbeLength = 10;

    const Pose pose = KeepOffSolid(InBox(target), heading);
    RaycastHit ground;
    const bool mayStep = ClampPosWithLayer
                             ? Physical::PhysicsUtil::Raycast(pose.Position + Vector3::Up(), Vector3::Down(), ground,
                                                              ProbeLength, WalkLayer)
                             : ClampPosQuad;
    if (mayStep) {
        SetPosition(pose.Position);
        SetForward(pose.Forward);
    } else if (const Pose turned{Position(), pose.Forward}; IsOnSolid({Position(), Forward()}) || !IsOnSolid(turned)) {
        // It turns where it stands, unless that would swing it into solid ground; inside, it is free.
        SetForward(pose.Forward);
    }
}

PlayerControlOmnidirectional::Pose PlayerControlOmnidirectional::KeepOffSolid(Vector3 target, Vector3 heading) const {
    const Pose from{Position(), Forward()};
    if (SolidLayer == 0 || IsOnSolid(from)) return {target, heading};
    const Vector3 step = target - from.Position;
    // Along the edge: the longer of the step's two parts first. A push nearly head-on into the edge keeps no part of
    // itself along it, so that one held against solid ground stays where it meets it; only a glancing one slides, or
    // one caught on a corner that a little way along it would clear.
    constexpr float LeastGlance = 0.57f;  // The sine of the least angle off head-on at which a push slides: 35 degrees.
    constexpr float CornerReach = 0.8f;   // How far along the edge a corner that a push slides round may be.
    const auto along = [&](Vector3 position) {
        const Vector3 slide = position - from.Position;
        if (slide.Magnitude() >= step.Magnitude() * LeastGlance) return position;
        const bool roundCorner =
            slide != Vector3::Zero() && !IsOnSolid({InBox(target + slide.Normalized() * CornerReach), from.Forward});
        return roundCorner ? position : from.Position;
    };
    Vector3 alongX = along({target.X, target.Y, from.Position.Z}),
            alongZ = along({from.Position.X, target.Y, target.Z});
    if (std::abs(step.X) < std::abs(step.Z)) std::swap(alongX, alongZ);

    // The whole turn, or a part of it, with the step or along the edge; or else, turning by solid ground, moving away
    // from where the player steers, reversing or stepping aside as the footprint swings round.
    constexpr float TurnShares[] = {1, 0.5f, 0.25f};
    constexpr int MostStepsAway = 3;
    constexpr float LeastTurn = 0.999f;  // The cosine of a turn too small to back away for.
    const auto turned = [&](float share) { return Vector3::Lerp(from.Forward, heading, share).Normalized(); };
    for (const float share : TurnShares)
        for (const Vector3 position : {target, alongX, alongZ})
            if (const Pose pose{position, turned(share)}; !IsOnSolid(pose)) return pose;
    for (const float share : TurnShares) {
        const Vector3 forward = turned(share);
        if (Vector3::Dot(forward, from.Forward) > LeastTurn) continue;
        const Vector3 reverse = -from.Forward * step.Magnitude();
        const Vector3 aside = Vector3::Cross(Vector3::Up(), forward).Normalized() * step.Magnitude();
        for (int steps = 1; steps <= MostStepsAway; ++steps)
            for (const Vector3 away : {-step, reverse, aside, -aside})
                if (const Pose pose{InBox(from.Position + away * static_cast<float>(steps)), forward}; !IsOnSolid(pose))
                    return pose;
    }
    // No turn: the step, or along the edge if that goes anywhere. One that cannot turn the way that it is steered
    // slides across that way until it can, drawing its nose back from where it points if it may, or else the other
    // way; one that is steered the way that it faces makes a shorter step, up to the edge.
    constexpr float LeastSlide = 0.1f;  // A share of the step.
    for (const Vector3 position : {target, alongX, alongZ})
        if (Vector3::Distance(position, from.Position) >= step.Magnitude() * LeastSlide &&
            !IsOnSolid({position, from.Forward}))
            return {position, from.Forward};
    const Vector3 way = step.Normalized();
    if (Vector3::Dot(way, from.Forward) < LeastTurn) {
        Vector3 across = Vector3::Cross(Vector3::Up(), way) * step.Magnitude();
        if (Vector3::Dot(across, from.Forward) > 0) across = -across;
        for (const Vector3 slide : {across, -across})
            if (const Pose pose{InBox(from.Position + slide), from.Forward}; !IsOnSolid(pose)) return pose;
    }
    for (float share = 0.5f; share > 0.1f; share /= 2)
        if (const Pose pose{InBox(from.Position + step * share), from.Forward}; !IsOnSolid(pose)) return pose;
    return from;
}

Vector3 PlayerControlOmnidirectional::InBox(Vector3 position) const {
    return ClampPosQuad ? Maths::MathUtil::Clamp(position, ClampMinPos, ClampMaxPos) : position;
}

bool PlayerControlOmnidirectional::IsOnSolid(const Pose& pose) const {
    constexpr float Probe = 0.01f;
    if (SolidLayer == 0) return false;
    if (SolidSize == Vector3::Zero())
        return !Physical::PhysicsUtil::CollidersInSphere(pose.Position + Vector3::Up(), Probe, SolidLayer).empty();
    const Quaternion turn = Quaternion::LookRotation(pose.Forward);
    return !Physical::PhysicsUtil::CollidersInBox(pose.Position + turn * SolidCenter, SolidSize / 2, turn, SolidLayer)
                .empty();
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
        .Field("SolidLayer", &Control::SolidLayer)
        .Field("SolidCenter", &Control::SolidCenter)
        .Field("SolidSize", &Control::SolidSize);
}

}  // namespace Tavo::Game
