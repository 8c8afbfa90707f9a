#pragma once

// These ask a body to move, in world space. It does so in the next physics step.

#include "engine/physics/2d/Rigidbody2D.h"
#include "engine/physics/3d/Rigidbody.h"
#include "framework/tween/catalogue/kinds/Factories.h"

namespace Tavo::Velora {

struct TweenRigidbodyPosition : BoundTweener<Rigidbody, &Rigidbody::Position, &Rigidbody::MovePosition> {};
struct TweenRigidbodyRotation : BoundTweener<Rigidbody, &Rigidbody::Rotation, &Rigidbody::MoveRotation> {};
struct TweenRigidbody2DPosition : BoundTweener<Rigidbody2D, &Rigidbody2D::Position, &Rigidbody2D::MovePosition> {};
struct TweenRigidbody2DRotation : BoundTweener<Rigidbody2D, &Rigidbody2D::Rotation, &Rigidbody2D::MoveRotation> {};

/// The angles blend as plain numbers, not by the shortest turn.
struct TweenRigidbodyEulerAngles : TweenValueVector3<Rigidbody> {
    Vector3 Value() override { return Target->Rotation().EulerAngles(); }
    void SetValue(const Vector3& value) override { Target->MoveRotation(Quaternion::Euler(value)); }
};

TAVO_TWEEN_FACTORY(TweenRigidbodyPosition, Position, RigidbodyExtension, TweenPosition)
TAVO_TWEEN_FACTORY(TweenRigidbodyRotation, Rotation, RigidbodyExtension, TweenRotation)
TAVO_TWEEN_FACTORY(TweenRigidbody2DPosition, Position, Rigidbody2DExtension, TweenPosition)
TAVO_TWEEN_FACTORY(TweenRigidbody2DRotation, Rotation, Rigidbody2DExtension, TweenRotation)
TAVO_TWEEN_FACTORY(TweenRigidbodyEulerAngles, EulerAngles, RigidbodyExtension, TweenEulerAngles)

namespace RigidbodyExtension {

/// Both turn the body towards where the target is at the call.
Ref<TweenRigidbodyRotation> TweenLookAt(Ref<Rigidbody> body, const Vector3& target, float duration);
Ref<TweenRigidbodyRotation> TweenLookAt(Ref<Rigidbody> body, Ref<Engine::Transform> target, float duration);

}  // namespace RigidbodyExtension

}  // namespace Tavo::Velora
