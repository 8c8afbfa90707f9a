/*
 * Works out the value between two ends for the kinds whose blend is more than plain interpolation.
 * Angles, vectors, colours and text override Blend and return the value, while TransformKind
 * overrides Sample and writes straight to its target. Where a kind adds state, its Reset or
 * ReverseFromTo calls the base first and then treats its own fields.
 */
#include "framework/tween/catalogue/kinds/ValueKinds.h"

#include "engine/scene/Transform.h"
#include "framework/tween/core/util/InternalExtension.h"
#include "framework/tween/core/util/LerpUtil.h"
#include "framework/tween/core/util/StringLerpUtil.h"

namespace Tavo::Velora {

template <class TValue>
TValue AngleKind<TValue>::Blend(const TValue& from, const TValue& to, float factor) {
    // From 350 to 10 degrees, the angle form turns the 20 degrees through 0, while the plain one
    // runs back through 180. SampleAngle is asked on each blend, with no cache as in Vector3Kind.
    return SampleAngle() ? LerpUtil::LerpAngleUnclamped(from, to, factor) : LerpUtil::LerpUnclamped(from, to, factor);
}

// Blend is defined in this source file, so other files link against these two instantiations. A
// further value type for AngleKind needs its own line here.
template class AngleKind<float>;
template class AngleKind<Vector2>;

void Vector3Kind::PrepareSample() {
    TypedTweener::PrepareSample();
    // Blend reads this copy, so a changed answer from SampleAngle takes effect at the next
    // prepare. AngleMode is not copied and can change in between.
    CacheSampleAngle = SampleAngle();
}

Vector3 Vector3Kind::Blend(const Vector3& from, const Vector3& to, float factor) {
    // The member hides the enum of the same name, but a name before `::` is looked up as a type or
    // namespace, so both uses resolve.
    if (!CacheSampleAngle || AngleMode != AngleMode::Clamp360) return LerpUtil::LerpUnclamped(from, to, factor);
    // Whole turns vanish here: 0 and 360 degrees are the same rotation, so a full spin needs
    // Beyond360.
    return Quaternion::LerpUnclamped(Quaternion::Euler(from), Quaternion::Euler(to), factor).EulerAngles();
}

void Vector3Kind::Describe(TypeBuilder<Vector3Kind>& type) {
    type.Base<TypedTweener>().Field("AngleMode", &Vector3Kind::AngleMode);
}

ColorKind& ColorKind::SetColorMode(Velora::ColorMode mode) {
    ColorMode = mode;
    return *this;
}

ColorKind& ColorKind::SetColorLerpMode(Velora::ColorLerpMode mode) {
    ColorLerpMode = mode;
    return *this;
}

ColorKind& ColorKind::SetGradient(const Engine::Gradient& gradient) {
    Gradient = gradient;
    return *this;
}

void ColorKind::ReverseFromTo() {
    TypedTweener::ReverseFromTo();
    // The gradient is no part of the base's ends. Unless it is turned round too, a reversed tween
    // in Gradient mode would still play its colours forwards.
    InternalExtension::Reverse(Gradient);
}

void ColorKind::Reset() {
    static const auto blackToWhite = Engine::Gradient::Between(Engine::Color::Black(), Engine::Color::White());
    TypedTweener::Reset();
    SetColorMode(ColorMode::FromTo).SetColorLerpMode(ColorLerpMode::RGB).SetGradient(blackToWhite);
}

Engine::Color ColorKind::Blend(const Engine::Color& from, const Engine::Color& to, float factor) {
    // The gradient replaces both ends and wins over ColorLerpMode, which matters in FromTo mode
    // alone.
    if (ColorMode == ColorMode::Gradient) return Gradient.Evaluate(factor);
    if (ColorLerpMode == ColorLerpMode::HSV) return LerpUtil::LerpColorHsvUnclamped(from, to, factor);
    return LerpUtil::LerpUnclamped(from, to, factor);
}

void ColorKind::Describe(TypeBuilder<ColorKind>& type) {
    type.Base<TypedTweener>()
        .Field("ColorMode", &ColorKind::ColorMode)
        .Field("ColorLerpMode", &ColorKind::ColorLerpMode)
        .Field("Gradient", &ColorKind::Gradient);
}

StringKind& StringKind::SetRichText(bool richText) {
    RichText = richText;
    return *this;
}

std::string StringKind::Evaluate(std::string_view from, std::string_view to, float factor) const {
    // An easing that overshoots, say to 1.2, would otherwise ask for -0.2 of the old text below.
    const float share = Mathf::Clamp01(factor);
    // The two shares add up to 1. A quarter of the way from "ABCD" to "WXYZ", one letter of the
    // new text precedes three of the old: "WABC".
    return StringLerpUtil::Lerp(to, share, RichText) + StringLerpUtil::Lerp(from, 1 - share, RichText);
}

void StringKind::Reset() {
    TypedTweener::Reset();
    RichText = true;
}

void StringKind::Describe(TypeBuilder<StringKind>& type) {
    type.Base<TypedTweener>().Field("RichText", &StringKind::RichText);
}

void TransformKind::Sample(float factor) {
    using Pose = Engine::Transform;
    const Ref<Pose> from = SampledFrom();
    const Ref<Pose> to = SampledTo();
    const Ref<Pose> target = SampledCurrent();
    // With scale going from 1 to 2, a factor of 1.1 gives 2.1 in world space and 2 in local space.
    const float share = Space == SpaceMode::Local ? Mathf::Clamp01(factor) : factor;
    // Reads both poses anew on each sample, so the target follows ends that move. Euler angles are
    // blended as plain numbers here, so 350 to 10 goes back through 180. An axis that is off
    // leaves its part of the target alone.
    const auto blend = [&](bool moves, Vector3 (Pose::*get)() const, void (Pose::*set)(Vector3)) {
        if (moves) (*target.*set)(LerpUtil::LerpUnclamped((*from.*get)(), (*to.*get)(), share));
    };

    if (Space == SpaceMode::World) {
        blend(AxisX(), &Pose::Position, &Pose::SetPosition);
        blend(AxisY(), &Pose::EulerAngles, &Pose::SetEulerAngles);
    } else if (Space == SpaceMode::Local) {
        blend(AxisX(), &Pose::LocalPosition, &Pose::SetLocalPosition);
        blend(AxisY(), &Pose::LocalEulerAngles, &Pose::SetLocalEulerAngles);
    } else {
        // Leaves before the scale as well, so any other space writes nothing.
        return;
    }
    blend(AxisZ(), &Pose::LocalScale, &Pose::SetLocalScale);
}

}  // namespace Tavo::Velora
