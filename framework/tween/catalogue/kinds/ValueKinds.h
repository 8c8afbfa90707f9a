#pragma once

// The kinds that blend in a way of their own, and the base of concrete tweeners.

#include "engine/base/maths/Gradient.h"
#include "framework/tween/core/tweener/TweenerOf.h"
#include "framework/tween/core/tweener/TypedTweener.h"

namespace Tavo::Velora {

/// Floats and two-float vectors, which may be degrees.
template <class TValue>
class AngleKind : public TypedTweener<TValue> {
public:
    /// Whether it goes the short way round.
    virtual bool SampleAngle() const { return false; }

protected:
    TValue Blend(const TValue& from, const TValue& to, float factor) override;
};

/// How Euler angles blend: by the shortest turn between the two rotations, or as plain numbers, which can spin.
enum class AngleMode { Clamp360, Beyond360 };
TAVO_ENUM(AngleMode, Clamp360, Beyond360)

class Vector3Kind : public TypedTweener<Vector3> {
public:
    Velora::AngleMode AngleMode = Velora::AngleMode::Clamp360;

    /// Whether the value is Euler angles. Asked when the tweener is prepared.
    virtual bool SampleAngle() const { return false; }
    void PrepareSample() override;

    static void Describe(TypeBuilder<Vector3Kind>& type);

protected:
    Vector3 Blend(const Vector3& from, const Vector3& to, float factor) override;

    bool CacheSampleAngle = false;
};

enum class ColorMode { FromTo, Gradient };
TAVO_ENUM(ColorMode, FromTo, Gradient)

enum class ColorLerpMode { RGB, HSV };
TAVO_ENUM(ColorLerpMode, RGB, HSV)

class ColorKind : public TypedTweener<Engine::Color> {
public:
    Velora::ColorMode ColorMode = Velora::ColorMode::FromTo;
    Velora::ColorLerpMode ColorLerpMode = Velora::ColorLerpMode::RGB;
    Engine::Gradient Gradient;

    ColorKind& SetColorMode(Velora::ColorMode mode);
    ColorKind& SetColorLerpMode(Velora::ColorLerpMode mode);
    ColorKind& SetGradient(const Engine::Gradient& gradient);

    void ReverseFromTo() override;
    void Reset() override;

    static void Describe(TypeBuilder<ColorKind>& type);

protected:
    Engine::Color Blend(const Engine::Color& from, const Engine::Color& to, float factor) override;
};

/// Types one text over the other from the front: half way from "ABCD" to "WXYZ" is "WXAB".
class StringKind : public TypedTweener<std::string> {
public:
    bool RichText = false;

    StringKind& SetRichText(bool richText);
    /// Whether an editing tool offers `RichText`.
    virtual bool ShowRichText() const { return true; }
    std::string Evaluate(std::string_view from, std::string_view to, float factor) const;

    void Reset() override;

    static void Describe(TypeBuilder<StringKind>& type);

protected:
    std::string Blend(const std::string& from, const std::string& to, float factor) override {
        return Evaluate(from, to, factor);
    }
};

/// Poses the transform that `Value` gives between two others. Its axes are position, Euler angles and scale. It writes
/// the pose itself, past the setter and `OnUpdate`, and overshoots only in world space.
class TransformKind : public TypedTweener<Ref<Engine::Transform>> {
public:
    bool SupportSpace() const override { return true; }
    int AxisCount() const override { return 3; }
    void Sample(float factor) override;
};

// clang-format off
template <class TValue> struct KindOf { using Type = TypedTweener<TValue>; };
template <> struct KindOf<float> { using Type = AngleKind<float>; };
template <> struct KindOf<Vector2> { using Type = AngleKind<Vector2>; };
template <> struct KindOf<Vector3> { using Type = Vector3Kind; };
template <> struct KindOf<Engine::Color> { using Type = ColorKind; };
template <> struct KindOf<std::string> { using Type = StringKind; };
template <> struct KindOf<Ref<Engine::Transform>> { using Type = TransformKind; };
// clang-format on

/// A kind with a target. A concrete tweener adds `Value` and `SetValue`.
template <class TTarget, class TValue>
class TweenerOf : public KindOf<TValue>::Type, public TweenerOf<TTarget> {
public:
    using Kind = typename KindOf<TValue>::Type;

    void Reset() override {
        Kind::Reset();
        this->Target = nullptr;
    }

    static void Describe(TypeBuilder<TweenerOf>& type) {
        type.template Base<Kind>().Field("Target", &TweenerOf::Target);
    }
};

#define TAVO_NAME_KIND(TValue, EndValue, Kind) \
    template <class TTarget>                   \
    using Kind = TweenerOf<TTarget, TValue>;
TAVO_TWEEN_VALUE_TYPES(TAVO_NAME_KIND)
#undef TAVO_NAME_KIND

}  // namespace Tavo::Velora
