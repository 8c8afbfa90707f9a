/*
 * Stops a 3D body's motion and offers its position, rotation, velocity and angular velocity one
 * component at a time. Each alias hands AxesOf a getter and a setter for the whole value, and the
 * constants below it pick a component by index: 0 to 2 for X to Z, and 3 for W. Euler angles go
 * through two adapter functions, as they are derived from the rotation.
 */
#pragma once

#include "engine/physics/3d/Rigidbody.h"
#include "framework/extension/scene/AxesOf.h"

/// Not inline, because a transform's axes have the same names.
namespace Tavo::Extension::RigidbodyExtension {

inline void ClearMomentum(Ref<Rigidbody> body) {
    body->SetVelocity({});
    body->SetAngularVelocity({});
}

// Has the shape of a getter, so that AxesOf can take it where the other aliases pass a member
// function. The angles are worked out from the quaternion at each call.
inline Vector3 EulerAnglesOf(const Rigidbody& body) { return body.Rotation().EulerAngles(); }
// Replaces the whole rotation with one built from all three angles.
inline void SetEulerAnglesOf(Rigidbody& body, Vector3 angles) { body.SetRotation(Quaternion::Euler(angles)); }

using PositionAxes = AxesOf<Rigidbody, &Rigidbody::Position, &Rigidbody::SetPosition>;
inline constexpr PositionAxes::Getter<0> GetPositionX;
inline constexpr PositionAxes::Getter<1> GetPositionY;
inline constexpr PositionAxes::Getter<2> GetPositionZ;
inline constexpr PositionAxes::Setter<0> SetPositionX;
inline constexpr PositionAxes::Setter<1> SetPositionY;
inline constexpr PositionAxes::Setter<2> SetPositionZ;

using RotationAxes = AxesOf<Rigidbody, &Rigidbody::Rotation, &Rigidbody::SetRotation>;
// These are the raw components of the quaternion, not angles. They depend on one another in a unit
// quaternion, so changing one alone does not turn the body about that axis; the Euler accessors
// below work in angles.
inline constexpr RotationAxes::Getter<0> GetRotationX;
inline constexpr RotationAxes::Getter<1> GetRotationY;
inline constexpr RotationAxes::Getter<2> GetRotationZ;
inline constexpr RotationAxes::Getter<3> GetRotationW;
inline constexpr RotationAxes::Setter<0> SetRotationX;
inline constexpr RotationAxes::Setter<1> SetRotationY;
inline constexpr RotationAxes::Setter<2> SetRotationZ;
inline constexpr RotationAxes::Setter<3> SetRotationW;

using EulerAnglesAxes = AxesOf<Rigidbody, EulerAnglesOf, SetEulerAnglesOf>;
// Many sets of angles describe one rotation, so an angle read back may differ from the one that
// was set: a full turn more gives the same orientation.
inline constexpr EulerAnglesAxes::Getter<0> GetEulerAnglesX;
inline constexpr EulerAnglesAxes::Getter<1> GetEulerAnglesY;
inline constexpr EulerAnglesAxes::Getter<2> GetEulerAnglesZ;
inline constexpr EulerAnglesAxes::Setter<0> SetEulerAnglesX;
inline constexpr EulerAnglesAxes::Setter<1> SetEulerAnglesY;
inline constexpr EulerAnglesAxes::Setter<2> SetEulerAnglesZ;

using VelocityAxes = AxesOf<Rigidbody, &Rigidbody::Velocity, &Rigidbody::SetVelocity>;
inline constexpr VelocityAxes::Getter<0> GetVelocityX;
inline constexpr VelocityAxes::Getter<1> GetVelocityY;
inline constexpr VelocityAxes::Getter<2> GetVelocityZ;
inline constexpr VelocityAxes::Setter<0> SetVelocityX;
inline constexpr VelocityAxes::Setter<1> SetVelocityY;
inline constexpr VelocityAxes::Setter<2> SetVelocityZ;
inline constexpr VelocityAxes::Adder<0> AddVelocityX;
inline constexpr VelocityAxes::Adder<1> AddVelocityY;
inline constexpr VelocityAxes::Adder<2> AddVelocityZ;

using AngularVelocityAxes = AxesOf<Rigidbody, &Rigidbody::AngularVelocity, &Rigidbody::SetAngularVelocity>;
inline constexpr AngularVelocityAxes::Getter<0> GetAngularVelocityX;
inline constexpr AngularVelocityAxes::Getter<1> GetAngularVelocityY;
inline constexpr AngularVelocityAxes::Getter<2> GetAngularVelocityZ;
inline constexpr AngularVelocityAxes::Setter<0> SetAngularVelocityX;
inline constexpr AngularVelocityAxes::Setter<1> SetAngularVelocityY;
inline constexpr AngularVelocityAxes::Setter<2> SetAngularVelocityZ;
inline constexpr AngularVelocityAxes::Adder<0> AddAngularVelocityX;
inline constexpr AngularVelocityAxes::Adder<1> AddAngularVelocityY;
inline constexpr AngularVelocityAxes::Adder<2> AddAngularVelocityZ;

}  // namespace Tavo::Extension::RigidbodyExtension
