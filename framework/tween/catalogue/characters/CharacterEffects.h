#pragma once

// The six per-character effects. `TLayer<TValue>` is the PerCharTweener that suits one kind of label.

#include <span>

#include "engine/base/maths/Color32.h"
#include "engine/base/random/Random.h"
#include "framework/tween/catalogue/characters/PerCharEffectData.h"
#include "framework/tween/catalogue/kinds/Access.h"
#include "framework/tween/core/util/InternalExtension.h"
#include "framework/tween/core/util/LerpUtil.h"

namespace Tavo::Velora {

using CornerPositions = std::span<Vector3, 4>;
using CornerColors = std::span<Color32, 4>;

/// Whether a character turns and grows about its own centre, or about the label's origin.
enum class CharacterSpaceMode { Character, Text };
TAVO_ENUM(CharacterSpaceMode, Character, Text)

enum class ColorOverlayMode { Multiply, Add, Minus };
TAVO_ENUM(ColorOverlayMode, Multiply, Add, Minus)

/// Writes nothing when sampled. The label's handler asks it to change each character, by the factor that it has then.
template <class TData, class TValue>
class PerCharTweener : public StoringTweener<typename TData::Label, TValue>, public TData::Modifier {
public:
    using Label = typename TData::Label;
    using Base = TweenerOf<Label, TValue>;

    TData EffectData;

    Ref<Label> GetTarget() const override { return this->Target; }
    bool SupportSetCurrentValue() const override { return false; }
    bool SupportIndependentAxis() const override { return false; }
    void PrepareSample() override {
        Base::PrepareSample();
        EffectData.Cache(this->Animation, this->Target);
    }
    void Sample(float) override {}
    void OnRemoved() override {
        Base::OnRemoved();
        EffectData.Remove(this->Animation, this->Target, this);
    }
    void Reset() override {
        Base::Reset();
        EffectData.Reset();
    }

    static void Describe(TypeBuilder<PerCharTweener>& type) {
        type.template Base<Base>().Field("EffectData", &PerCharTweener::EffectData);
    }

protected:
    // An effect overrides one of these. `response` is the character's own factor.
    virtual void Move(CornerPositions, [[maybe_unused]] float response) {}
    virtual void Tint(CornerColors, [[maybe_unused]] float response) {}

    TValue ValueAt(float response) const {
        return LerpUtil::LerpUnclamped(this->SampledFrom(), this->SampledTo(), response);
    }
};

template <template <class> class TLayer>
class PerCharAlpha : public TLayer<float> {
    void Tint(CornerColors colors, float response) override {
        const Color32 faded(Engine::Color(0, 0, 0, this->ValueAt(response)));
        for (Color32& color : colors) color.A = faded.A;
    }
};

template <template <class> class TLayer>
class PerCharColor : public TLayer<Engine::Color> {
public:
    ColorOverlayMode Overlay = ColorOverlayMode::Multiply;

    void Reset() override {
        TLayer<Engine::Color>::Reset();
        Overlay = ColorOverlayMode::Multiply;
    }

    static void Describe(TypeBuilder<PerCharColor>& type) {
        type.template Base<TLayer<Engine::Color>>().Field("Overlay", &PerCharColor::Overlay);
    }

private:
    void Tint(CornerColors colors, float response) override {
        const Engine::Color tint = this->ColorMode == Velora::ColorMode::Gradient
                                       ? this->Gradient.Evaluate(response)
                                       : this->ValueAt(Mathf::Clamp01(response));
        for (Color32& color : colors) {
            const Engine::Color old = color;
            switch (Overlay) {
                case ColorOverlayMode::Multiply: color = Color32(old * tint); break;
                case ColorOverlayMode::Add: color = Color32(old + tint); break;
                case ColorOverlayMode::Minus: color = Color32(old - tint); break;
            }
        }
    }
};

/// The value is how far a character may jump along each axis, anew in every mesh.
template <template <class> class TLayer>
class PerCharGlitch : public TLayer<Vector3> {
    void Move(CornerPositions corners, float response) override {
        const Vector3 reach = this->ValueAt(response);
        const Vector3 jump{Random::Range(-reach.X, reach.X), Random::Range(-reach.Y, reach.Y),
                           Random::Range(-reach.Z, reach.Z)};
        for (Vector3& corner : corners) corner += jump;
    }
};

template <template <class> class TLayer>
class PerCharPosition : public TLayer<Vector3> {
    void Move(CornerPositions corners, float response) override {
        const Vector3 offset = this->ValueAt(response);
        for (Vector3& corner : corners) corner += offset;
    }
};

template <template <class> class TLayer>
class PivotedPerChar : public TLayer<Vector3> {
public:
    CharacterSpaceMode CharacterSpace = CharacterSpaceMode::Character;

    void Reset() override {
        TLayer<Vector3>::Reset();
        CharacterSpace = CharacterSpaceMode::Character;
    }

    static void Describe(TypeBuilder<PivotedPerChar>& type) {
        type.template Base<TLayer<Vector3>>().Field("CharacterSpace", &PivotedPerChar::CharacterSpace);
    }

protected:
    Vector3 PivotOf(CornerPositions corners) const {
        if (CharacterSpace == CharacterSpaceMode::Text) return Vector3::Zero();
        return (corners[0] + corners[1] + corners[2] + corners[3]) / 4;
    }
};

template <template <class> class TLayer>
class PerCharRotation : public PivotedPerChar<TLayer> {
    void Move(CornerPositions corners, float response) override {
        const Vector3 pivot = this->PivotOf(corners);
        const Vector3 angles = this->ValueAt(response);
        for (Vector3& corner : corners) corner = InternalExtension::Rotate(corner, pivot, angles);
    }
};

template <template <class> class TLayer>
class PerCharScale : public PivotedPerChar<TLayer> {
    void Move(CornerPositions corners, float response) override {
        const Vector3 pivot = this->PivotOf(corners);
        const Vector3 scale = this->ValueAt(response);
        for (Vector3& corner : corners) corner = pivot + Vector3::Scale(corner - pivot, scale);
    }
};

}  // namespace Tavo::Velora
