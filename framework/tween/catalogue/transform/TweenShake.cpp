/*
 * Shakes a transform by adding a fading, curve-driven offset to the values it started from.
 * PrepareSample stores those start values and the amplitudes, LoopStart may renew amplitudes,
 * Sample works out one amount for all parts, and Displace writes start plus offset times amount.
 * StopSample displaces by 0, which restores the start. The settings live in ShakeData, which other
 * tweeners may hold too, while _ownData keeps the object that Reset returns to.
 */
#include "framework/tween/catalogue/transform/TweenShake.h"

#include "framework/tween/catalogue/Catalogue.h"
#include "framework/tween/core/tweener/TweenerAttribute.h"

namespace Tavo::Velora {

namespace {

// Member pointers for one shaken part, so that the loops below can treat position, rotation and
// scale alike.
struct Part {
    bool (TweenShake::*IsOn)() const;
    Vector3 (TweenShake::*Get)();
    void (TweenShake::*Set)(const Vector3&);
    Vector3Value TweenShakeData::*Amplitude;
};

// An index here is also the index into _swings, so both need the same length.
constexpr std::array<Part, 3> Parts{{
    {&TweenShake::EnablePosition, &TweenShake::ValuePosition, &TweenShake::SetValuePosition, &TweenShakeData::Position},
    {&TweenShake::EnableRotation, &TweenShake::ValueRotation, &TweenShake::SetValueRotation, &TweenShakeData::Rotation},
    {&TweenShake::EnableScale, &TweenShake::ValueScale, &TweenShake::SetValueScale, &TweenShakeData::Scale},
}};

}  // namespace

void TweenShakeData::Reset() {
    // The cycle starts and ends at 0, so consecutive cycles join without a jump.
    static const AnimationCurve swing{{0, 0, 5, 5}, {0.25f, 1}, {0.5f, 0, -5, -5}, {0.75f, -1}, {1, 0, 5, 5}};
    for (const Part& part : Parts) (this->*part.Amplitude).Reset();
    // Has to follow the loop, which resets Position as well.
    Position.SetValue(Vector3::One());
    Count = 5;
    Curve = swing;
}

void TweenShakeData::Describe(TypeBuilder<TweenShakeData>& type) {
    type.Field("Position", &TweenShakeData::Position)
        .Field("Rotation", &TweenShakeData::Rotation)
        .Field("Scale", &TweenShakeData::Scale)
        .Field("Count", &TweenShakeData::Count)
        .Field("Curve", &TweenShakeData::Curve);
}

// Both pointers start on one object. ShakeData is declared first and so is ready when _ownData
// copies it.
TweenShake::TweenShake() : ShakeData(MakeShared<TweenShakeData>()), _ownData(ShakeData) {}

TweenShake& TweenShake::SetAxis(bool enablePosition, bool enableRotation, bool enableScale) {
    SetAxisX(enablePosition).SetAxisY(enableRotation).SetAxisZ(enableScale);
    return *this;
}

TweenShake& TweenShake::SetShakeData(Shared<TweenShakeData> shakeData) {
    ShakeData = std::move(shakeData);
    return *this;
}

TweenShake& TweenShake::SetShakePosition(const Vector3& amplitude) {
    // Writes into the current ShakeData, so tweeners that share it see the new amplitude too.
    ShakeData->Position.SetValue(amplitude);
    SetEnablePosition(true);
    return *this;
}

TweenShake& TweenShake::SetShakeRotation(const Vector3& amplitude) {
    ShakeData->Rotation.SetValue(amplitude);
    SetEnableRotation(true);
    return *this;
}

TweenShake& TweenShake::SetShakeScale(const Vector3& amplitude) {
    ShakeData->Scale.SetValue(amplitude);
    SetEnableScale(true);
    return *this;
}

TweenShake& TweenShake::SetShakeCount(int count) {
    ShakeData->Count = count;
    return *this;
}

TweenShake& TweenShake::SetShakeCurve(const AnimationCurve& curve) {
    ShakeData->Curve = curve;
    return *this;
}

void TweenShake::PrepareSample() {
    UnitRange::PrepareSample();
    for (std::size_t i = 0; i < Parts.size(); ++i) {
        if ((this->*Parts[i].IsOn)()) _swings[i].Start = (this->*Parts[i].Get)();
        _swings[i].Offset = (*ShakeData.*Parts[i].Amplitude).GetValue();
    }
}

void TweenShake::LoopStart() {
    UnitRange::LoopStart();
    for (std::size_t i = 0; i < Parts.size(); ++i) {
        const Vector3Value& amplitude = *ShakeData.*Parts[i].Amplitude;
        // Start is not taken again here, so later loops swing about the same pose.
        if ((this->*Parts[i].IsOn)() && amplitude.GetValueOnLoopStart()) _swings[i].Offset = amplitude.GetValue();
    }
}

void TweenShake::Sample(float factor) {
    if (ShakeData->Curve.Keys.IsEmpty()) throw NullReferenceError("The shake has no curve.");
    const float cycle = 1 / static_cast<float>(ShakeData->Count);
    // With a Count of 5 and a factor of 0.25, cycle is 0.2 and the phase is 0.05 / 0.2 = 0.25. The
    // default curve gives 1 there, and the fade leaves 0.75 of the offset.
    Displace((1 - factor) * ShakeData->Curve.Evaluate(std::fmod(factor, cycle) / cycle));
}

void TweenShake::StopSample() {
    if (Target) Displace(0);
}

void TweenShake::Displace(float amount) {
    for (std::size_t i = 0; i < Parts.size(); ++i) {
        const auto& [start, offset] = _swings[i];
        if (start && (this->*Parts[i].IsOn)()) (this->*Parts[i].Set)(*start + offset * amount);
    }
}

void TweenShake::Reset() {
    UnitRange::Reset();
    // Resets the tweener's own data, not ShakeData, which others may be using. The last line then
    // switches back to it.
    _ownData->Reset();
    _swings = {};
    SetShakeData(_ownData).SetAxis(true, false, false);
}

void TweenShake::Describe(TypeBuilder<TweenShake>& type) {
    type.Base<TweenValueFloat<Engine::Transform>>().Field("ShakeData", &TweenShake::ShakeData);
}

void RegisterShakeTweener() { RegisterTweeners("Transform", {{TypeOf<TweenShake>(), "Shake", -997}}); }

}  // namespace Tavo::Velora
