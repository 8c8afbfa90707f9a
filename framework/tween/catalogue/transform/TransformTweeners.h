/*
 * Animates the placement and the directions of a transform by putting access types into tweener
 * templates. The access decides what is read and written, and wrappers add travelling or angle
 * handling. Macros then make the factories: spatial kinds get one that takes a space and one fixed
 * to local, and both store the choice in `Space`, where the access finds it. Ends are values or,
 * for some kinds, other transforms.
 */
#pragma once

#include "framework/tween/catalogue/kinds/Factories.h"
#include "framework/tween/catalogue/transform/TransformAccess.h"

namespace Tavo::Velora {

// Position and its single axes are wrapped in Travelling; rotation, angles, scale and directions
// are not.
struct TweenPosition : Travelling<AccessTweener<PositionAccess>> {
    void Reset() override;
};
// The part access narrows the position to one component, so the ends are single numbers. The space
// still applies, so X may be the world X or the local one.
struct TweenPositionX : Travelling<AccessTweener<PartAccess<PositionAccess, &Vector3::X>>> {};
struct TweenPositionY : Travelling<AccessTweener<PartAccess<PositionAccess, &Vector3::Y>>> {};
struct TweenPositionZ : Travelling<AccessTweener<PartAccess<PositionAccess, &Vector3::Z>>> {};

// Tweens the quaternion itself. A full turn is no change here, because 0 and 360 degrees are the
// same orientation; TweenEulerAngles keeps them apart.
struct TweenRotation : AccessTweener<RotationAccess> {};

// Works on three angles in degrees, so ends such as 0 and 360 stay distinct. The angle mode is
// Clamp360 after `Reset`, and the factories set it again from their own parameter.
struct TweenEulerAngles : AccessTweener<EulerAnglesAccess> {
    TweenEulerAngles& SetAngleMode(Velora::AngleMode angleMode);
    // True whatever the angle mode is. The single-axis tweeners below use OptionalAngle instead,
    // where it is a choice.
    bool SampleAngle() const override { return true; }
    void Reset() override;
};

// Shared by the three single-axis tweeners; `Angle` points to the part of the vector to drive. The
// default end is a full turn of 360.
template <auto Angle>
struct EulerAngleTweener : OptionalAngle<AccessTweener<PartAccess<EulerAnglesAccess, Angle>>> {
    void Reset() override {
        // The qualified name runs the Reset of the base. A bare `Reset()` would call this override
        // again without end.
        EulerAngleTweener::OptionalAngle::Reset();
        // `this->` is required, because SetTo comes from a base that depends on the template
        // argument.
        this->SetTo(360);
    }
};
struct TweenEulerAnglesX : EulerAngleTweener<&Vector3::X> {};
struct TweenEulerAnglesY : EulerAngleTweener<&Vector3::Y> {};
struct TweenEulerAnglesZ : EulerAngleTweener<&Vector3::Z> {};

// ScaleAccess has the local form alone, so the scale factories take no space.
struct TweenScale : AccessTweener<ScaleAccess> {};
struct TweenScaleX : AccessTweener<PartAccess<ScaleAccess, &Vector3::X>> {};
struct TweenScaleY : AccessTweener<PartAccess<ScaleAccess, &Vector3::Y>> {};
struct TweenScaleZ : AccessTweener<PartAccess<ScaleAccess, &Vector3::Z>> {};

struct TweenForward : AccessTweener<ForwardAccess> {};
// Backward has no property of its own and goes through forward with the sign turned: a sample of
// (0, 0, 1) sets forward to (0, 0, -1). Down and left do the same with up and right, so opposite
// tweeners on one transform drive the same property.
struct TweenBackward : AccessTweener<NegatedAccess<ForwardAccess>> {};
struct TweenUp : AccessTweener<UpAccess> {};
struct TweenDown : AccessTweener<NegatedAccess<UpAccess>> {};
struct TweenRight : AccessTweener<RightAccess> {};
struct TweenLeft : AccessTweener<NegatedAccess<RightAccess>> {};

struct TweenTransform : TweenValueTransform<Engine::Transform> {
    Ref<Engine::Transform> Value() override { return Target; }
    void SetValue(const Ref<Engine::Transform>& value) override { Target = value; }
};

// clang-format off

/// A factory that takes a space, and its twin for the local space. `option` is a last parameter for both.
#define TAVO_SPATIAL_FORMS(TTweener, Factory, Shortcut, LocalFactory, LocalShortcut, TEnd, read, option, ...)   \
    TAVO_TWEEN_FORMS(TTweener, Factory, TransformExtension, Shortcut, TEnd, read(spaceMode), (),                \
                     (SpaceMode spaceMode = SpaceMode::World TAVO_TRAILING option),                             \
                     tweener.Space = spaceMode; __VA_ARGS__)                                                    \
    TAVO_TWEEN_FORMS(TTweener, LocalFactory, TransformExtension, LocalShortcut, TEnd, read(SpaceMode::Local), (), \
                     option, tweener.Space = SpaceMode::Local; __VA_ARGS__)
// Expands to nothing, so `read(spaceMode)` disappears and ends that are values pass through as
// given. With `ReadIn<...>` in its place, the same text builds a reader for that space.
#define TAVO_AS_GIVEN(space)
// The tweener's name serves as the shortcut too. Inside TransformExtension that name is therefore
// a function, and `Velora::` is needed to reach the type and its ValueType.
#define TAVO_SPATIAL_FACTORY(TTweener, Factory, LocalFactory, LocalShortcut, option, ...)                       \
    TAVO_SPATIAL_FORMS(TTweener, Factory, TTweener, LocalFactory, LocalShortcut, Velora::TTweener::ValueType,   \
                       TAVO_AS_GIVEN, option, __VA_ARGS__)
// Adds a last parameter `clampAngle`, on unless told otherwise, to both the world and the local
// factory, and stores it in the tweener.
#define TAVO_EULER_ANGLE_FACTORY(TTweener, Factory, LocalFactory, LocalShortcut)                                \
    TAVO_SPATIAL_FACTORY(TTweener, Factory, LocalFactory, LocalShortcut, (StrictBool clampAngle = true),        \
                         tweener.ClampAngle = clampAngle)

// Each spatial line gives four names, here Position, TweenPosition, LocalPosition and
// TweenLocalPosition. Empty parentheses mean that there is no further option. The last line of
// this block adds a scale given as one float, which OnAllAxes spreads over the axes.
TAVO_SPATIAL_FACTORY(TweenPosition, Position, LocalPosition, TweenLocalPosition, ())
TAVO_SPATIAL_FACTORY(TweenPositionX, PositionX, LocalPositionX, TweenLocalPositionX, ())
TAVO_SPATIAL_FACTORY(TweenPositionY, PositionY, LocalPositionY, TweenLocalPositionY, ())
TAVO_SPATIAL_FACTORY(TweenPositionZ, PositionZ, LocalPositionZ, TweenLocalPositionZ, ())
TAVO_SPATIAL_FACTORY(TweenRotation, Rotation, LocalRotation, TweenLocalRotation, ())
TAVO_SPATIAL_FACTORY(TweenEulerAngles, EulerAngles, LocalEulerAngles, TweenLocalEulerAngles,
                     (AngleMode angleMode = AngleMode::Clamp360), tweener.AngleMode = angleMode)
TAVO_EULER_ANGLE_FACTORY(TweenEulerAnglesX, EulerAnglesX, LocalEulerAnglesX, TweenLocalEulerAnglesX)
TAVO_EULER_ANGLE_FACTORY(TweenEulerAnglesY, EulerAnglesY, LocalEulerAnglesY, TweenLocalEulerAnglesY)
TAVO_EULER_ANGLE_FACTORY(TweenEulerAnglesZ, EulerAnglesZ, LocalEulerAnglesZ, TweenLocalEulerAnglesZ)
TAVO_TWEEN_FACTORY(TweenScale, Scale, TransformExtension, TweenScale)
TAVO_TWEEN_FACTORY(TweenScaleX, ScaleX, TransformExtension, TweenScaleX)
TAVO_TWEEN_FACTORY(TweenScaleY, ScaleY, TransformExtension, TweenScaleY)
TAVO_TWEEN_FACTORY(TweenScaleZ, ScaleZ, TransformExtension, TweenScaleZ)
TAVO_TWEEN_FACTORY(TweenForward, Forward, TransformExtension, TweenForward)
TAVO_TWEEN_FACTORY(TweenBackward, Backward, TransformExtension, TweenBackward)
TAVO_TWEEN_FACTORY(TweenUp, Up, TransformExtension, TweenUp)
TAVO_TWEEN_FACTORY(TweenDown, Down, TransformExtension, TweenDown)
TAVO_TWEEN_FACTORY(TweenRight, Right, TransformExtension, TweenRight)
TAVO_TWEEN_FACTORY(TweenLeft, Left, TransformExtension, TweenLeft)
TAVO_TWEEN_FORMS(TweenScale, Scale, TransformExtension, TweenScale, float, OnAllAxes, (), ())

// Ends that are transforms are read once, at the call.
TAVO_SPATIAL_FORMS(TweenPosition, Position, TweenPosition, LocalPosition, TweenLocalPosition,
                   Ref<Engine::Transform>, ReadIn<PositionAccess>, ())
TAVO_SPATIAL_FORMS(TweenEulerAngles, EulerAngles, TweenEulerAngles, LocalEulerAngles, TweenLocalEulerAngles,
                   Ref<Engine::Transform>, ReadIn<EulerAnglesAccess>,
                   (AngleMode angleMode = AngleMode::Clamp360), tweener.AngleMode = angleMode)
TAVO_TWEEN_FORMS(TweenScale, Scale, TransformExtension, TweenScale, Ref<Engine::Transform>,
                 ReadIn<ScaleAccess>{SpaceMode::Local}, (), ())

// These two are followed while it plays.
TAVO_TWEEN_FORM(TweenTransform, Transform, TransformExtension, TweenTransform,
                (Ref<Engine::Transform> from, Ref<Engine::Transform> to, float duration),
                Play<T>(target, from, to, duration))

// clang-format on

class VeloraPlayer;

namespace TransformExtension {

/// Turns it to face what is there at the call.
Ref<Velora::TweenRotation> TweenLookAt(Ref<Engine::Transform> transform, const Vector3& target, float duration);
// Uses the position of `target` alone and hands it to the overload above, so a target that moves
// later is not tracked.
Ref<Velora::TweenRotation> TweenLookAt(Ref<Engine::Transform> transform, Ref<Engine::Transform> target, float duration);

/// Both look for nothing and answer an empty list; ScriptExtension finds players.
List<Ref<VeloraPlayer>> GetTweenAnimations(Ref<Engine::Transform> transform);
List<Ref<VeloraPlayer>> GetTweenAnimations(const List<Ref<Engine::Transform>>& transforms);

}  // namespace TransformExtension

}  // namespace Tavo::Velora
