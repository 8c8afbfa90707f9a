/*
 * Holds a 3D body's settings, velocities and move requests, and ties it to its proxy in the world.
 * Changes mark the proxy stale while the body is enabled. Forces are turned into velocity changes
 * at once, so they leave nothing stored for later.
 */
#include "engine/physics/3d/Rigidbody.h"

#include "engine/physics/3d/backend/World.h"
#include "engine/scene/frame/Time.h"

namespace Tavo::inline Engine {

Rigidbody::Rigidbody() = default;
Rigidbody::~Rigidbody() = default;

void Rigidbody::SetIsKinematic(bool isKinematic) {
    // A kinematic body holds no velocity, and SetMotion ignores new ones while the flag is set.
    if (isKinematic) _velocity = _angularVelocity = Vector3::Zero();
    Change(_isKinematic, isKinematic);
}

void Rigidbody::SetMotion(Vector3& field, Vector3 value) {
    // Checked first, so a kinematic body refuses a bad value too.
    if (!IsSane(value)) throw ArgumentError("A velocity must be finite.");
    if (_isKinematic || field == value) return;
    field = value;
    OnTransformMoved();
}

void Rigidbody::MovePosition(Vector3 position) {
    _requestedPosition = position;
    OnTransformMoved();
}

void Rigidbody::MoveRotation(Quaternion rotation) {
    _requestedRotation = rotation;
    OnTransformMoved();
}

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
    // Force and Acceleration act over one fixed step, while Force and Impulse are divided by mass.
    // A Force of 10 on mass 2 with a step of 0.02 adds 0.1 to the velocity; a mode in neither test
    // is added as it is.
    if (mode == ForceMode::Force || mode == ForceMode::Acceleration) force *= Time::FixedDeltaTime;
    if (mode == ForceMode::Force || mode == ForceMode::Impulse) force /= _mass;
    SetVelocity(_velocity + force);
}

void Rigidbody::AddExplosionForce(float force, Vector3 center, float radius, float upwards, ForceMode mode) {
    const Vector3 away = Position() - center;
    // Falls off linearly: at distance 4 of radius 10 the share is 0.6, and beyond the radius it is
    // 0. A radius of 0 or less gives full force at any distance.
    const float share = radius > 0 ? Mathf::Clamp01(1 - away.Magnitude() / radius) : 1;
    const Vector3 direction = (away + Vector3::Up() * upwards).Normalized();
    // A body exactly at the centre has no direction away from it and is pushed up. The upwards
    // term bends the direction but does not affect the falloff.
    AddForce((direction == Vector3::Zero() ? Vector3::Up() : direction) * (force * share), mode);
}

void Rigidbody::OnEnabled() {
    // The proxy outlives disabling and is reused when the body is enabled again.
    if (!_proxy) _proxy = std::make_unique<BodyProxy>(*this);
    WatchTransform(true);
    World::Get().Add(*_proxy);
}

void Rigidbody::OnDisabled() {
    WatchTransform(false);
    World::Get().Remove(*_proxy);
}

void Rigidbody::MarkReshaped() {
    // There is no proxy before the body is first enabled. The flag is set even on a disabled body,
    // where OnTransformMoved does nothing.
    if (_proxy) _proxy->IsReshaped = true;
    OnTransformMoved();
}

void Rigidbody::OnTransformMoved() {
    if (IsActiveAndEnabled()) World::Get().MarkStale(*_proxy);
}

void Rigidbody::Describe(TypeBuilder<Rigidbody>& type) {
    type.Base<Component>()
        .StoredProperty("IsKinematic", &Rigidbody::IsKinematic, &Rigidbody::SetIsKinematic)
        .StoredProperty("UseGravity", &Rigidbody::UseGravity, &Rigidbody::SetUseGravity)
        .StoredProperty("Mass", &Rigidbody::Mass, &Rigidbody::SetMass)
        .StoredProperty("Constraints", &Rigidbody::Constraints, &Rigidbody::SetConstraints)
        .Field("Drag", &Rigidbody::Drag)
        .Field("AngularDrag", &Rigidbody::AngularDrag)
        .Property("Velocity", &Rigidbody::Velocity, &Rigidbody::SetVelocity)
        .Property("AngularVelocity", &Rigidbody::AngularVelocity, &Rigidbody::SetAngularVelocity);
}

}  // namespace Tavo::inline Engine
