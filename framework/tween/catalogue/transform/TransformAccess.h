/*
 * Names the ways to read and write a transform, as types that a tweener template is built on.
 * Position, rotation and Euler angles pair a world form with a local one, chosen by a `Space`
 * field; scale and the directions have a single form. `ReadIn` uses the same types to take an end
 * from another transform.
 */
#pragma once

#include "engine/scene/Transform.h"
#include "framework/tween/catalogue/kinds/Access.h"

namespace Tavo::Velora {

template <auto Getter, auto Setter>
using TransformAccess = MemberAccess<Engine::Transform, Getter, Setter>;

using PositionAccess =
    SpaceAccess<TransformAccess<&Engine::Transform::Position, &Engine::Transform::SetPosition>,
                TransformAccess<&Engine::Transform::LocalPosition, &Engine::Transform::SetLocalPosition>>;
using RotationAccess =
    SpaceAccess<TransformAccess<&Engine::Transform::Rotation, &Engine::Transform::SetRotation>,
                TransformAccess<&Engine::Transform::LocalRotation, &Engine::Transform::SetLocalRotation>>;
using EulerAnglesAccess =
    SpaceAccess<TransformAccess<&Engine::Transform::EulerAngles, &Engine::Transform::SetEulerAngles>,
                TransformAccess<&Engine::Transform::LocalEulerAngles, &Engine::Transform::SetLocalEulerAngles>>;
using ScaleAccess = TransformAccess<&Engine::Transform::LocalScale, &Engine::Transform::SetLocalScale>;
using ForwardAccess = TransformAccess<&Engine::Transform::Forward, &Engine::Transform::SetForward>;
using UpAccess = TransformAccess<&Engine::Transform::Up, &Engine::Transform::SetUp>;
using RightAccess = TransformAccess<&Engine::Transform::Right, &Engine::Transform::SetRight>;

/// Reads what an access would from another transform, for factories whose ends are transforms.
template <class TAccess>
struct ReadIn {
    explicit ReadIn(SpaceMode space) : Space(space) {}

    // `Space` and `Target` bear the names that an access looks for in a tweener, so this object
    // can stand in for one in `Get`. Renaming either breaks that.
    SpaceMode Space;
    Ref<Engine::Transform> Target;

    // Answers the value at the call, so later moves of that transform do not shift the end. One
    // reader can serve both ends, as Target is replaced each time.
    auto operator()(Ref<Engine::Transform> transform) {
        Target = transform;
        return TAccess::Get(*this);
    }
};

// Lets a scale be given as one number: 2 becomes (2, 2, 2).
inline Vector3 OnAllAxes(float amount) { return {amount, amount, amount}; }

}  // namespace Tavo::Velora
