/*
 * Gives each axis of a transform's position, rotation, euler angles and scale its own named getter
 * and setter, and most of them paired forms as well. Each alias binds AxesOf to one property of
 * Transform by its reading and its writing member, and the constants below it choose components by
 * index: 0 is X, 1 is Y, 2 is Z and 3 is W. The names are constant objects and not functions, so
 * they cannot be overloaded, but they can be handed on as values. Being inline, each is one object
 * across the whole program. In a new entry the indices have to match the letters of the name, as
 * the compiler does not compare them.
 */
#pragma once

#include "engine/scene/Transform.h"
#include "framework/extension/scene/AxesOf.h"

namespace Tavo::Extension::inline TransformExtension {

using PositionAxes = AxesOf<Transform, &Transform::Position, &Transform::SetPosition>;
// World position, one coordinate at a time.
inline constexpr PositionAxes::Getter<0> GetPositionX;
inline constexpr PositionAxes::Getter<1> GetPositionY;
inline constexpr PositionAxes::Getter<2> GetPositionZ;
// Pairs list their indices in rising order, so XZ is <0, 2> and leaves out Y.
inline constexpr PositionAxes::Getter<0, 1> GetPositionXY;
inline constexpr PositionAxes::Getter<0, 2> GetPositionXZ;
inline constexpr PositionAxes::Getter<1, 2> GetPositionYZ;
// The setters come from the same alias as the getters, which keeps reading and writing in the same
// space.
inline constexpr PositionAxes::Setter<0> SetPositionX;
inline constexpr PositionAxes::Setter<1> SetPositionY;
inline constexpr PositionAxes::Setter<2> SetPositionZ;
inline constexpr PositionAxes::Setter<0, 1> SetPositionXY;
inline constexpr PositionAxes::Setter<0, 2> SetPositionXZ;
inline constexpr PositionAxes::Setter<1, 2> SetPositionYZ;

using RotationAxes = AxesOf<Transform, &Transform::Rotation, &Transform::SetRotation>;
// These are components of a quaternion and not angles; for degrees about an axis use the euler
// angles.
inline constexpr RotationAxes::Getter<0> GetRotationX;
inline constexpr RotationAxes::Getter<1> GetRotationY;
inline constexpr RotationAxes::Getter<2> GetRotationZ;
// Index 3 occurs only for the two rotations, since the other properties have three components.
inline constexpr RotationAxes::Getter<3> GetRotationW;
// A rotation is a quaternion of length 1, and one component changed alone alters that length: the
// identity (0, 0, 0, 1) with X made 1 has a length of about 1.41. The other components have to be
// set to suit.
inline constexpr RotationAxes::Setter<0> SetRotationX;
inline constexpr RotationAxes::Setter<1> SetRotationY;
inline constexpr RotationAxes::Setter<2> SetRotationZ;
inline constexpr RotationAxes::Setter<3> SetRotationW;

using EulerAnglesAxes = AxesOf<Transform, &Transform::EulerAngles, &Transform::SetEulerAngles>;
// Three angles describe one rotation together, and different triples can mean the same one, such
// as (180, 0, 0) and (0, 180, 180). A single angle says little without the other two.
inline constexpr EulerAnglesAxes::Getter<0> GetEulerAnglesX;
inline constexpr EulerAnglesAxes::Getter<1> GetEulerAnglesY;
inline constexpr EulerAnglesAxes::Getter<2> GetEulerAnglesZ;
inline constexpr EulerAnglesAxes::Getter<0, 1> GetEulerAnglesXY;
inline constexpr EulerAnglesAxes::Getter<0, 2> GetEulerAnglesXZ;
inline constexpr EulerAnglesAxes::Getter<1, 2> GetEulerAnglesYZ;
inline constexpr EulerAnglesAxes::Setter<0> SetEulerAnglesX;
inline constexpr EulerAnglesAxes::Setter<1> SetEulerAnglesY;
inline constexpr EulerAnglesAxes::Setter<2> SetEulerAnglesZ;
inline constexpr EulerAnglesAxes::Setter<0, 1> SetEulerAnglesXY;
inline constexpr EulerAnglesAxes::Setter<0, 2> SetEulerAnglesXZ;
inline constexpr EulerAnglesAxes::Setter<1, 2> SetEulerAnglesYZ;

using LocalPositionAxes = AxesOf<Transform, &Transform::LocalPosition, &Transform::SetLocalPosition>;
// Measured from the parent. Below an unrotated, unscaled parent at X = 10, a child at world X = 12
// has a local X of 2.
inline constexpr LocalPositionAxes::Getter<0> GetLocalPositionX;
inline constexpr LocalPositionAxes::Getter<1> GetLocalPositionY;
inline constexpr LocalPositionAxes::Getter<2> GetLocalPositionZ;
inline constexpr LocalPositionAxes::Getter<0, 1> GetLocalPositionXY;
inline constexpr LocalPositionAxes::Getter<0, 2> GetLocalPositionXZ;
inline constexpr LocalPositionAxes::Getter<1, 2> GetLocalPositionYZ;
inline constexpr LocalPositionAxes::Setter<0> SetLocalPositionX;
inline constexpr LocalPositionAxes::Setter<1> SetLocalPositionY;
inline constexpr LocalPositionAxes::Setter<2> SetLocalPositionZ;
inline constexpr LocalPositionAxes::Setter<0, 1> SetLocalPositionXY;
inline constexpr LocalPositionAxes::Setter<0, 2> SetLocalPositionXZ;
inline constexpr LocalPositionAxes::Setter<1, 2> SetLocalPositionYZ;

using LocalRotationAxes = AxesOf<Transform, &Transform::LocalRotation, &Transform::SetLocalRotation>;
// Quaternion components again, relative to the parent's rotation.
inline constexpr LocalRotationAxes::Getter<0> GetLocalRotationX;
inline constexpr LocalRotationAxes::Getter<1> GetLocalRotationY;
inline constexpr LocalRotationAxes::Getter<2> GetLocalRotationZ;
inline constexpr LocalRotationAxes::Getter<3> GetLocalRotationW;
inline constexpr LocalRotationAxes::Setter<0> SetLocalRotationX;
inline constexpr LocalRotationAxes::Setter<1> SetLocalRotationY;
inline constexpr LocalRotationAxes::Setter<2> SetLocalRotationZ;
inline constexpr LocalRotationAxes::Setter<3> SetLocalRotationW;

using LocalEulerAnglesAxes = AxesOf<Transform, &Transform::LocalEulerAngles, &Transform::SetLocalEulerAngles>;
// Below a parent turned by 90 about Y, a child with only a local Y of 30 stands at 120 in the
// world.
inline constexpr LocalEulerAnglesAxes::Getter<0> GetLocalEulerAnglesX;
inline constexpr LocalEulerAnglesAxes::Getter<1> GetLocalEulerAnglesY;
inline constexpr LocalEulerAnglesAxes::Getter<2> GetLocalEulerAnglesZ;
inline constexpr LocalEulerAnglesAxes::Getter<0, 1> GetLocalEulerAnglesXY;
inline constexpr LocalEulerAnglesAxes::Getter<0, 2> GetLocalEulerAnglesXZ;
inline constexpr LocalEulerAnglesAxes::Getter<1, 2> GetLocalEulerAnglesYZ;
inline constexpr LocalEulerAnglesAxes::Setter<0> SetLocalEulerAnglesX;
inline constexpr LocalEulerAnglesAxes::Setter<1> SetLocalEulerAnglesY;
inline constexpr LocalEulerAnglesAxes::Setter<2> SetLocalEulerAnglesZ;
inline constexpr LocalEulerAnglesAxes::Setter<0, 1> SetLocalEulerAnglesXY;
inline constexpr LocalEulerAnglesAxes::Setter<0, 2> SetLocalEulerAnglesXZ;
inline constexpr LocalEulerAnglesAxes::Setter<1, 2> SetLocalEulerAnglesYZ;

using LocalScaleAxes = AxesOf<Transform, &Transform::LocalScale, &Transform::SetLocalScale>;
// Scale has a local group only; CounteractLocalScale works out the local scale for a wanted world
// size.
inline constexpr LocalScaleAxes::Getter<0> GetLocalScaleX;
inline constexpr LocalScaleAxes::Getter<1> GetLocalScaleY;
inline constexpr LocalScaleAxes::Getter<2> GetLocalScaleZ;
inline constexpr LocalScaleAxes::Getter<0, 1> GetLocalScaleXY;
inline constexpr LocalScaleAxes::Getter<0, 2> GetLocalScaleXZ;
inline constexpr LocalScaleAxes::Getter<1, 2> GetLocalScaleYZ;
// The axis letters keep these names apart from the SetLocalScale functions in the same namespace,
// where an object and a function cannot share a name.
inline constexpr LocalScaleAxes::Setter<0> SetLocalScaleX;
inline constexpr LocalScaleAxes::Setter<1> SetLocalScaleY;
inline constexpr LocalScaleAxes::Setter<2> SetLocalScaleZ;
inline constexpr LocalScaleAxes::Setter<0, 1> SetLocalScaleXY;
inline constexpr LocalScaleAxes::Setter<0, 2> SetLocalScaleXZ;
inline constexpr LocalScaleAxes::Setter<1, 2> SetLocalScaleYZ;

}  // namespace Tavo::Extension::inline TransformExtension
