/*
 * Stops a 2D body's motion and offers its position and velocity one axis at a time. The accessors
 * are constexpr objects of types nested in AxesOf, which is given the body's own getter and setter
 * for the whole vector; axis 0 is X and axis 1 is Y.
 */
#pragma once

#include "engine/physics/2d/Rigidbody2D.h"
#include "framework/extension/scene/AxesOf.h"

/// Not inline, because a transform's axes have the same names.
namespace Tavo::Extension::Rigidbody2DExtension {

inline void ClearMomentum(Ref<Rigidbody2D> body) {
    body->SetVelocity({});
    // Spin in 2D is a single number, not a vector.
    body->SetAngularVelocity(0);
}

using PositionAxes = AxesOf<Rigidbody2D, &Rigidbody2D::Position, &Rigidbody2D::SetPosition>;
inline constexpr PositionAxes::Getter<0> GetPositionX;
inline constexpr PositionAxes::Getter<1> GetPositionY;
inline constexpr PositionAxes::Setter<0> SetPositionX;
inline constexpr PositionAxes::Setter<1> SetPositionY;

using VelocityAxes = AxesOf<Rigidbody2D, &Rigidbody2D::Velocity, &Rigidbody2D::SetVelocity>;
inline constexpr VelocityAxes::Getter<0> GetVelocityX;
inline constexpr VelocityAxes::Getter<1> GetVelocityY;
inline constexpr VelocityAxes::Setter<0> SetVelocityX;
inline constexpr VelocityAxes::Setter<1> SetVelocityY;
// Only velocity has adders; position can be read and set.
inline constexpr VelocityAxes::Adder<0> AddVelocityX;
inline constexpr VelocityAxes::Adder<1> AddVelocityY;

}  // namespace Tavo::Extension::Rigidbody2DExtension
