#include "framework/tween/catalogue/characters/PerCharEffectData.h"

#include "engine/base/maths/Mathf.h"
#include "engine/base/random/Random.h"

namespace Tavo::Velora {

float CharacterWave::GetFactor(float progress, float normalizedTime) const {
    const float start = (1 - RuntimeRangeValue) * progress;
    if (normalizedTime <= start) return Curve.Evaluate(0);
    if (normalizedTime >= start + RuntimeRangeValue) return Curve.Evaluate(1);
    return Curve.Evaluate((normalizedTime - start) / RuntimeRangeValue);
}

void CharacterWave::Reset() {
    static const AnimationCurve smooth{Keyframe{0, 0, 0, 0}, Keyframe{1, 1, 0, 0}};

    RangeMode = TextRangeMode::Length;
    RangeValue = 1;
    OrderMode = TextOrderMode::Normal;
    Curve = smooth;
}

float CharacterWave::WindowWidth() const {
    return RangeMode == TextRangeMode::Percent ? RangeValue : Mathf::Clamp01(RangeValue / static_cast<float>(Length));
}

List<int> CharacterWave::RandomOrder() const {
    List<int> order;
    for (int index = 0; index < Length; ++index) order.Insert(Random::Range(0, index + 1), index);
    return order;
}

int CharacterWave::InOrder(int index, const List<int>& sharedOrder) const {
    if (OrderMode == TextOrderMode::UniformRandom) return sharedOrder[index];
    return OrderMode == TextOrderMode::SelfRandom ? CharacterIndexList[index] : index;
}

void CharacterWave::Describe(TypeBuilder<CharacterWave>& type) {
    type.Field("RangeMode", &CharacterWave::RangeMode)
        .Field("RangeValue", &CharacterWave::RangeValue)
        .Field("OrderMode", &CharacterWave::OrderMode)
        .Field("Curve", &CharacterWave::Curve);
}

}  // namespace Tavo::Velora
