#include "framework/tween/catalogue/characters/PerCharTweeners.h"

#include "engine/reflect/Registry.h"
#include "framework/tween/catalogue/Families.h"
#include "framework/tween/core/tweener/TweenerAttribute.h"

namespace Tavo::Velora {

std::pair<int, float> TextPerCharEffectData::GetIndexAndProgress(int handlerCharacterIndex) {
    // The handler counts the characters only when a mesh is made, which on a first play is after the preparation.
    if (Effect->Length() != Length) {
        Length = Effect->Length();
        CacheRuntimeRangeValue();
        CharacterIndexList = RandomOrder();
    }
    if (NeedUpdateCharacterIndexList()) CacheOrderList();
    const int index = InOrder(handlerCharacterIndex, Effect->CharacterIndexList);
    return {index, Length > 1 ? static_cast<float>(index) / static_cast<float>(Length - 1) : 0.0f};
}

bool TextPerCharEffectData::NeedUpdateCharacterIndexList() const {
    if (OrderMode == TextOrderMode::UniformRandom) return Effect->Length() != Effect->CharacterIndexList.Count();
    return OrderMode == TextOrderMode::SelfRandom && Effect->Length() != CharacterIndexList.Count();
}

void TextPerCharEffectData::SetDirty() {
    if (Effect) Effect->SetDirty();
}

void RegisterPerCharTweeners() {
    Registry::Register<VeloraPerCharEffectHandler>();
    // clang-format off
    RegisterTweeners("UI Text", {
        {TypeOf<TweenPerCharAlpha>(), "Per-Char Alpha", 100},
        {TypeOf<TweenPerCharColor>(), "Per-Char Color", 101},
        {TypeOf<TweenPerCharGlitch>(), "Per-Char Glitch", 102},
        {TypeOf<TweenPerCharPosition>(), "Per-Char Position", 103},
        {TypeOf<TweenPerCharRotation>(), "Per-Char Rotation", 104},
        {TypeOf<TweenPerCharScale>(), "Per-Char Scale", 105},
    });
    // clang-format on
}

}  // namespace Tavo::Velora
