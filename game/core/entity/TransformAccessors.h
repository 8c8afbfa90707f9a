#pragma once

#include "engine/scene/Transform.h"

namespace Tavo::Game {

/// An entity's short way to its own place. Setting one axis keeps the other two.
class TransformAccessors {
public:
    /// The entity's own transform, from its creation step on.
    Ref<Transform> Trans;

    Vector3 Position() const { return Trans->Position(); }
    void SetPosition(Vector3 value) { Trans->SetPosition(value); }
    float PositionX() const { return Position().X; }
    float PositionY() const { return Position().Y; }
    float PositionZ() const { return Position().Z; }
    void SetPositionX(float value) { SetPosition(WithAxis(Position(), &Vector3::X, value)); }
    void SetPositionY(float value) { SetPosition(WithAxis(Position(), &Vector3::Y, value)); }
    void SetPositionZ(float value) { SetPosition(WithAxis(Position(), &Vector3::Z, value)); }

    Vector3 LocalPosition() const { return Trans->LocalPosition(); }
    void SetLocalPosition(Vector3 value) { Trans->SetLocalPosition(value); }
    float LocalPositionX() const { return LocalPosition().X; }
    float LocalPositionY() const { return LocalPosition().Y; }
    float LocalPositionZ() const { return LocalPosition().Z; }
    void SetLocalPositionX(float value) { SetLocalPosition(WithAxis(LocalPosition(), &Vector3::X, value)); }
    void SetLocalPositionY(float value) { SetLocalPosition(WithAxis(LocalPosition(), &Vector3::Y, value)); }
    void SetLocalPositionZ(float value) { SetLocalPosition(WithAxis(LocalPosition(), &Vector3::Z, value)); }

    Vector3 EulerAngles() const { return Trans->EulerAngles(); }
    void SetEulerAngles(Vector3 value) { Trans->SetEulerAngles(value); }
    float EulerAnglesX() const { return EulerAngles().X; }
    float EulerAnglesY() const { return EulerAngles().Y; }
    float EulerAnglesZ() const { return EulerAngles().Z; }
    void SetEulerAnglesX(float value) { SetEulerAngles(WithAxis(EulerAngles(), &Vector3::X, value)); }
    void SetEulerAnglesY(float value) { SetEulerAngles(WithAxis(EulerAngles(), &Vector3::Y, value)); }
    void SetEulerAnglesZ(float value) { SetEulerAngles(WithAxis(EulerAngles(), &Vector3::Z, value)); }

    Vector3 LocalEulerAngles() const { return Trans->LocalEulerAngles(); }
    void SetLocalEulerAngles(Vector3 value) { Trans->SetLocalEulerAngles(value); }
    float LocalEulerAnglesX() const { return LocalEulerAngles().X; }
    float LocalEulerAnglesY() const { return LocalEulerAngles().Y; }
    float LocalEulerAnglesZ() const { return LocalEulerAngles().Z; }
    void SetLocalEulerAnglesX(float value) { SetLocalEulerAngles(WithAxis(LocalEulerAngles(), &Vector3::X, value)); }
    void SetLocalEulerAnglesY(float value) { SetLocalEulerAngles(WithAxis(LocalEulerAngles(), &Vector3::Y, value)); }
    void SetLocalEulerAnglesZ(float value) { SetLocalEulerAngles(WithAxis(LocalEulerAngles(), &Vector3::Z, value)); }

    Vector3 LocalScale() const { return Trans->LocalScale(); }
    void SetLocalScale(Vector3 value) { Trans->SetLocalScale(value); }
    float LocalScaleX() const { return LocalScale().X; }
    float LocalScaleY() const { return LocalScale().Y; }
    float LocalScaleZ() const { return LocalScale().Z; }
    void SetLocalScaleX(float value) { SetLocalScale(WithAxis(LocalScale(), &Vector3::X, value)); }
    void SetLocalScaleY(float value) { SetLocalScale(WithAxis(LocalScale(), &Vector3::Y, value)); }
    void SetLocalScaleZ(float value) { SetLocalScale(WithAxis(LocalScale(), &Vector3::Z, value)); }
    void SetLocalScaleValue(float value) { SetLocalScale({value, value, value}); }

    Quaternion Rotation() const { return Trans->Rotation(); }
    void SetRotation(Quaternion value) { Trans->SetRotation(value); }
    Quaternion LocalRotation() const { return Trans->LocalRotation(); }
    void SetLocalRotation(Quaternion value) { Trans->SetLocalRotation(value); }

    Vector3 Forward() const { return Trans->Forward(); }
    void SetForward(Vector3 value) { Trans->SetForward(value); }
    Vector3 Backward() const { return -Forward(); }
    void SetBackward(Vector3 value) { SetForward(-value); }
    Vector3 Right() const { return Trans->Right(); }
    void SetRight(Vector3 value) { Trans->SetRight(value); }
    Vector3 Left() const { return -Right(); }
    void SetLeft(Vector3 value) { SetRight(-value); }
    Vector3 Up() const { return Trans->Up(); }
    void SetUp(Vector3 value) { Trans->SetUp(value); }
    Vector3 Down() const { return -Up(); }
    void SetDown(Vector3 value) { SetUp(-value); }

    Vector3 LocalToWorldPosition(Vector3 local) const { return Trans->TransformPoint(local); }
    Vector3 WorldToLocalPosition(Vector3 world) const { return Trans->InverseTransformPoint(world); }

private:
    static Vector3 WithAxis(Vector3 vector, float Vector3::*axis, float value) {
        vector.*axis = value;
        return vector;
    }
};

}  // namespace Tavo::Game
