/*
 * Forwards reads and writes of position, rotation and scale to the one transform in `Trans`, which
 * must be set before any method is called. No value is kept here, so what a getter returns is a
 * copy of that moment: changing it moves nothing until it goes back through a setter. World and
 * local variants address the same transform, so writing one also changes what the other reads.
 */
#pragma once

#include "engine/scene/Transform.h"
#include "framework/extension/scene/TransformAxes.h"

namespace Tavo::Game {

/// An entity's short way to its own place. Setting one axis keeps the other two.
class TransformAccessors {
public:
    /// The entity's own transform, from its creation step on.
    Ref<Transform> Trans;

    Vector3 Position() const { return Trans->Position(); }
    void SetPosition(Vector3 value) { Trans->SetPosition(value); }
    float PositionX() const { return Extension::GetPositionX(Trans); }
    float PositionY() const { return Extension::GetPositionY(Trans); }
    float PositionZ() const { return Extension::GetPositionZ(Trans); }
    // From (1, 2, 3), `SetPositionX(5)` leads to (5, 2, 3).
    void SetPositionX(float value) { Extension::SetPositionX(Trans, value); }
    void SetPositionY(float value) { Extension::SetPositionY(Trans, value); }
    void SetPositionZ(float value) { Extension::SetPositionZ(Trans, value); }

    // Measured in the parent's space, so the same value means another place in the world under
    // another parent.
    Vector3 LocalPosition() const { return Trans->LocalPosition(); }
    void SetLocalPosition(Vector3 value) { Trans->SetLocalPosition(value); }
    float LocalPositionX() const { return Extension::GetLocalPositionX(Trans); }
    float LocalPositionY() const { return Extension::GetLocalPositionY(Trans); }
    float LocalPositionZ() const { return Extension::GetLocalPositionZ(Trans); }
    void SetLocalPositionX(float value) { Extension::SetLocalPositionX(Trans, value); }
    void SetLocalPositionY(float value) { Extension::SetLocalPositionY(Trans, value); }
    void SetLocalPositionZ(float value) { Extension::SetLocalPositionZ(Trans, value); }

    Vector3 EulerAngles() const { return Trans->EulerAngles(); }
    void SetEulerAngles(Vector3 value) { Trans->SetEulerAngles(value); }
    // One rotation can be written as Euler angles in more than one way, so the angles read back
    // may differ from those that were set. Code that turns an entity step by step is better off
    // with `Rotation`.
    float EulerAnglesX() const { return Extension::GetEulerAnglesX(Trans); }
    float EulerAnglesY() const { return Extension::GetEulerAnglesY(Trans); }
    float EulerAnglesZ() const { return Extension::GetEulerAnglesZ(Trans); }
    void SetEulerAnglesX(float value) { Extension::SetEulerAnglesX(Trans, value); }
    void SetEulerAnglesY(float value) { Extension::SetEulerAnglesY(Trans, value); }
    void SetEulerAnglesZ(float value) { Extension::SetEulerAnglesZ(Trans, value); }

    Vector3 LocalEulerAngles() const { return Trans->LocalEulerAngles(); }
    void SetLocalEulerAngles(Vector3 value) { Trans->SetLocalEulerAngles(value); }
    float LocalEulerAnglesX() const { return Extension::GetLocalEulerAnglesX(Trans); }
    float LocalEulerAnglesY() const { return Extension::GetLocalEulerAnglesY(Trans); }
    float LocalEulerAnglesZ() const { return Extension::GetLocalEulerAnglesZ(Trans); }
    void SetLocalEulerAnglesX(float value) { Extension::SetLocalEulerAnglesX(Trans, value); }
    void SetLocalEulerAnglesY(float value) { Extension::SetLocalEulerAnglesY(Trans, value); }
    void SetLocalEulerAnglesZ(float value) { Extension::SetLocalEulerAnglesZ(Trans, value); }

    // Relative to the parent: the size in the world also depends on the scales of the ancestors.
    Vector3 LocalScale() const { return Trans->LocalScale(); }
    void SetLocalScale(Vector3 value) { Trans->SetLocalScale(value); }
    float LocalScaleX() const { return Extension::GetLocalScaleX(Trans); }
    float LocalScaleY() const { return Extension::GetLocalScaleY(Trans); }
    float LocalScaleZ() const { return Extension::GetLocalScaleZ(Trans); }
    void SetLocalScaleX(float value) { Extension::SetLocalScaleX(Trans, value); }
    void SetLocalScaleY(float value) { Extension::SetLocalScaleY(Trans, value); }
    void SetLocalScaleZ(float value) { Extension::SetLocalScaleZ(Trans, value); }
    // Replaces an uneven scale as well: 2 gives (2, 2, 2).
    void SetLocalScaleValue(float value) { SetLocalScale({value, value, value}); }

    Quaternion Rotation() const { return Trans->Rotation(); }
    void SetRotation(Quaternion value) { Trans->SetRotation(value); }
    Quaternion LocalRotation() const { return Trans->LocalRotation(); }
    void SetLocalRotation(Quaternion value) { Trans->SetLocalRotation(value); }

    Vector3 Forward() const { return Trans->Forward(); }
    // Turns the entity until its forward axis points along `value`, which is a direction and not a
    // point to look at.
    void SetForward(Vector3 value) { Trans->SetForward(value); }
    Vector3 Backward() const { return -Forward(); }
    // Negated on the way in and again on the way out: setting (0, 0, 1) hands (0, 0, -1) to
    // `SetForward`, and `Backward` then reads (0, 0, 1).
    void SetBackward(Vector3 value) { SetForward(-value); }
    Vector3 Right() const { return Trans->Right(); }
    void SetRight(Vector3 value) { Trans->SetRight(value); }
    Vector3 Left() const { return -Right(); }
    // Turns the same axis as `SetRight`, so the later of the two calls wins.
    void SetLeft(Vector3 value) { SetRight(-value); }
    Vector3 Up() const { return Trans->Up(); }
    void SetUp(Vector3 value) { Trans->SetUp(value); }
    Vector3 Down() const { return -Up(); }
    void SetDown(Vector3 value) { SetUp(-value); }

    // Takes a point and not a direction, so the entity's position counts too: local (0, 0, 0)
    // gives `Position()`.
    Vector3 LocalToWorldPosition(Vector3 local) const { return Trans->TransformPoint(local); }
    // Undoes `LocalToWorldPosition`, as long as no axis is scaled to zero.
    Vector3 WorldToLocalPosition(Vector3 world) const { return Trans->InverseTransformPoint(world); }
};

}  // namespace Tavo::Game
