#pragma once

#include "framework/tween/catalogue/kinds/Factories.h"
#include "framework/tween/catalogue/transform/TransformAccess.h"

namespace Tavo::Velora {

/// How far and how often something shakes. Several tweeners may share one. It is unusable until `Reset` or given a
/// curve.
class TweenShakeData : public Object {
public:
    // The amplitude on each axis.
    Vector3Value Position;
    Vector3Value Rotation;
    Vector3Value Scale;
    int Count = 0;         ///< Cycles over the whole tween.
    AnimationCurve Curve;  ///< One cycle, over a time from 0 to 1.

    /// Five full swings of the position, by 1.
    void Reset();

    static void Describe(TypeBuilder<TweenShakeData>& type);
};

/// Shakes a transform, less and less, about the pose that it has when the tweener is prepared, and puts that pose back
/// on stopping. Its axes X, Y and Z are position, rotation and scale; after `Reset`, only the position shakes.
class TweenShake : public UnitRange<StoringTweener<Engine::Transform, float>> {
public:
    TweenShake();

    Shared<TweenShakeData> ShakeData;

    bool EnablePosition() const { return AxisX(); }
    void SetEnablePosition(bool enable) { SetAxisX(enable); }
    bool EnableRotation() const { return AxisY(); }
    void SetEnableRotation(bool enable) { SetAxisY(enable); }
    bool EnableScale() const { return AxisZ(); }
    void SetEnableScale(bool enable) { SetAxisZ(enable); }

    Vector3 ValuePosition() { return PositionAccess::Get(*this); }
    void SetValuePosition(const Vector3& value) { PositionAccess::Set(*this, value); }
    Vector3 ValueRotation() { return EulerAnglesAccess::Get(*this); }
    void SetValueRotation(const Vector3& value) { EulerAnglesAccess::Set(*this, value); }
    Vector3 ValueScale() { return ScaleAccess::Get(*this); }
    void SetValueScale(const Vector3& value) { ScaleAccess::Set(*this, value); }

    using TypedTweener::SetAxis;
    TweenShake& SetAxis(bool enablePosition, bool enableRotation, bool enableScale);
    /// Shared until the next `Reset`, which leaves it as it is.
    TweenShake& SetShakeData(Shared<TweenShakeData> shakeData);
    // Setting an amplitude also switches its part on.
    TweenShake& SetShakePosition(const Vector3& amplitude);
    TweenShake& SetShakePosition(float amplitude) { return SetShakePosition(OnAllAxes(amplitude)); }
    TweenShake& SetShakeRotation(const Vector3& amplitude);
    TweenShake& SetShakeRotation(float amplitude) { return SetShakeRotation(OnAllAxes(amplitude)); }
    TweenShake& SetShakeScale(const Vector3& amplitude);
    TweenShake& SetShakeScale(float amplitude) { return SetShakeScale(OnAllAxes(amplitude)); }
    TweenShake& SetShakeCount(int count);
    TweenShake& SetShakeCurve(const AnimationCurve& curve);

    bool SupportSpace() const override { return true; }
    bool SupportSetCurrentValue() const override { return false; }
    int AxisCount() const override { return 3; }
    void PrepareSample() override;
    void StopSample() override;
    bool ActsOnStopSample() const override { return true; }
    void LoopStart() override;
    void Sample(float factor) override;
    void Reset() override;

    static void Describe(TypeBuilder<TweenShake>& type);

private:
    struct Swing {
        std::optional<Vector3> Start;  ///< Only of a part that was on when the tweener was prepared.
        Vector3 Offset;
    };

    void Displace(float amount);

    const Shared<TweenShakeData> _ownData;
    std::array<Swing, 3> _swings;
};

// clang-format off

#define TAVO_SHAKE_FORM(Name, parameters, ...)                          \
    TAVO_TWEEN_FORM(TweenShake, Name, TransformExtension, Name, parameters, \
                    Launch<T>(target, duration, [&](T& shake) { shake.__VA_ARGS__; }))
#define TAVO_SHAKE_PART(Name, SetPart, TAmplitude)                      \
    TAVO_SHAKE_FORM(Name, (TAmplitude amplitude, int count, float duration), \
                    SetAxis(false, false, false).SetPart(amplitude).SetShakeCount(count))
#define TAVO_SHAKE_FACTORIES(TAmplitude)                                \
    TAVO_SHAKE_FORM(Shake, (TAmplitude position, TAmplitude rotation, TAmplitude scale, int count, float duration), \
                    SetShakePosition(position).SetShakeRotation(rotation).SetShakeScale(scale).SetShakeCount(count)) \
    TAVO_SHAKE_PART(ShakePosition, SetShakePosition, TAmplitude)        \
    TAVO_SHAKE_PART(ShakeRotation, SetShakeRotation, TAmplitude)        \
    TAVO_SHAKE_PART(ShakeScale, SetShakeScale, TAmplitude)

TAVO_SHAKE_FACTORIES(const Vector3&)
TAVO_SHAKE_FACTORIES(float)
TAVO_SHAKE_FORM(Shake, (Shared<TweenShakeData> shakeData, float duration),
                SetShakeData(shakeData).SetAxis(true, true, true))

// clang-format on

}  // namespace Tavo::Velora
