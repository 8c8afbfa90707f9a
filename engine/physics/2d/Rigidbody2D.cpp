/*
 * Keeps a 2D body's pose in its transform and remembers the last angle set, because Euler angles
 * lose whole turns.
 */
#include "engine/physics/2d/Rigidbody2D.h"

#include "engine/physics/2d/backend/World2D.h"

namespace Tavo::inline Engine {

void Rigidbody2D::SetPosition(Vector2 position) {
    GetTransform()->SetPosition(Vector3(position, GetTransform()->Position().Z));
}

float Rigidbody2D::Rotation() const {
    // With 400 stored and a transform at 40, the difference is 0 and the result 400. If the
    // transform is then turned to 50, the result is 410.
    return _lastAngle + Mathf::DeltaAngle(_lastAngle, GetTransform()->EulerAngles().Z);
}

void Rigidbody2D::SetRotation(float angle) {
    // Stored unwrapped, as the base from which Rotation() counts turns.
    _lastAngle = angle;
    GetTransform()->SetEulerAngles({0, 0, angle});
}

void Rigidbody2D::OnEnabled() { World2D::Get().Add(*this); }

void Rigidbody2D::OnDisabled() { World2D::Get().Remove(*this); }

void Rigidbody2D::Describe(TypeBuilder<Rigidbody2D>& type) {
    type.Base<Component>()
        .Field("IsKinematic", &Rigidbody2D::IsKinematic)
        .Field("FreezeRotation", &Rigidbody2D::FreezeRotation)
        .Field("Mass", &Rigidbody2D::Mass)
        .Field("GravityScale", &Rigidbody2D::GravityScale)
        .Field("Drag", &Rigidbody2D::Drag)
        .Field("AngularDrag", &Rigidbody2D::AngularDrag);
}

}  // namespace Tavo::inline Engine
