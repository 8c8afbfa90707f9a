/*
 * Gives the transform tweeners their default ends, registers them and works out the look-at
 * rotations. Each reset runs its base first and then sets its own end on top, so the two steps
 * cannot be swapped. Both look-at forms finish in the `Rotation` factory, whose space is the world
 * unless told otherwise.
 */
#include "framework/tween/catalogue/transform/TransformTweeners.h"

#include "framework/tween/catalogue/Catalogue.h"
#include "framework/tween/core/tweener/TweenerAttribute.h"

namespace Tavo::Velora {

void TweenPosition::Reset() {
    Travelling::Reset();
    SetTo(Vector3::Forward());
}

TweenEulerAngles& TweenEulerAngles::SetAngleMode(Velora::AngleMode angleMode) {
    AngleMode = angleMode;
    return *this;
}

void TweenEulerAngles::Reset() {
    AccessTweener::Reset();
    // The default end is a full turn about Y, with X and Z at 0.
    SetAngleMode(AngleMode::Clamp360).SetTo({0, 360, 0});
}

// The numbers form bands: whole vectors from -1000, then the single axes of position at -900, of
// angles at -800 and of scale at -700. The axes of one kind share a number, and a new entry should
// keep to the band of its kind.
void RegisterTransformTweeners() {
    // clang-format off
    RegisterTweeners("Transform", {
        {TypeOf<TweenPosition>(), "Position", -1000},
        {TypeOf<TweenEulerAngles>(), "EulerAngles", -999},
        {TypeOf<TweenScale>(), "Scale", -998},
        {TypeOf<TweenPositionX>(), "Position X", -900},
        {TypeOf<TweenPositionY>(), "Position Y", -900},
        {TypeOf<TweenPositionZ>(), "Position Z", -900},
        {TypeOf<TweenEulerAnglesX>(), "EulerAngles X", -800},
        {TypeOf<TweenEulerAnglesY>(), "EulerAngles Y", -800},
        {TypeOf<TweenEulerAnglesZ>(), "EulerAngles Z", -800},
        {TypeOf<TweenScaleX>(), "Scale X", -700},
        {TypeOf<TweenScaleY>(), "Scale Y", -700},
        {TypeOf<TweenScaleZ>(), "Scale Z", -700},
        {TypeOf<TweenRotation>(), "Rotation"},
        {TypeOf<TweenForward>(), "Forward"},
        {TypeOf<TweenBackward>(), "Backward"},
        {TypeOf<TweenUp>(), "Up"},
        {TypeOf<TweenDown>(), "Down"},
        {TypeOf<TweenRight>(), "Right"},
        {TypeOf<TweenLeft>(), "Left"},
        {TypeOf<TweenTransform>(), "Transform"},
    });
    // clang-format on
}

namespace TransformExtension {

// The direction is the target less the current position: from (1, 0, 0) towards (1, 0, 5) it is
// (0, 0, 5). Both are read once, so neither is followed while the tween plays. The two points must
// differ, or there is no direction to face.
Ref<Velora::TweenRotation> TweenLookAt(Ref<Engine::Transform> transform, const Vector3& target, float duration) {
    return Rotation(transform, Quaternion::LookRotation(target - transform->Position()), duration);
}

Ref<Velora::TweenRotation> TweenLookAt(Ref<Engine::Transform> transform, Ref<Engine::Transform> target,
                                       float duration) {
    // Only the position of the target is taken, so its own rotation has no part in the result.
    return TweenLookAt(transform, target->Position(), duration);
}

List<Ref<VeloraPlayer>> GetTweenAnimations(Ref<Engine::Transform>) { return {}; }

List<Ref<VeloraPlayer>> GetTweenAnimations(const List<Ref<Engine::Transform>>&) { return {}; }

}  // namespace TransformExtension

}  // namespace Tavo::Velora
