#pragma once

// Tweeners that run across a Text, character by character. They have no factories.

#include "framework/tween/catalogue/characters/CharacterEffects.h"
#include "framework/tween/catalogue/characters/VeloraPerCharEffectHandler.h"

namespace Tavo::Velora {

class TextPerCharEffectData : public PerCharEffectData<VeloraPerCharEffectHandler> {
public:
    /// A character's place in the order, and that as a share from 0 to 1.
    std::pair<int, float> GetIndexAndProgress(int handlerCharacterIndex);
    bool NeedUpdateCharacterIndexList() const;
    void SetDirty();
};

template <class TValue>
struct TextCharacterTweener : PerCharTweener<TextPerCharEffectData, TValue> {
    void Sample(float) override {
        if (this->Target) this->Target->SetVerticesDirty();
    }
    void SetDirty() override { this->EffectData.SetDirty(); }

    void Modify(int characterIndex, std::span<UIVertex, 4> vertices) override {
        const float progress = this->EffectData.GetIndexAndProgress(characterIndex).second;
        const float response = this->EffectData.GetFactor(progress, this->Factor);
        std::array<Vector3, 4> positions;
        std::array<Color32, 4> colors;
        for (int corner = 0; corner < 4; ++corner) {
            positions[corner] = vertices[corner].Position;
            colors[corner] = vertices[corner].Color;
        }
        this->Move(positions, response);
        this->Tint(colors, response);
        for (int corner = 0; corner < 4; ++corner) {
            vertices[corner].Position = positions[corner];
            vertices[corner].Color = colors[corner];
        }
    }
};

struct TweenPerCharAlpha : PerCharAlpha<TextCharacterTweener> {};
struct TweenPerCharColor : PerCharColor<TextCharacterTweener> {};
struct TweenPerCharGlitch : PerCharGlitch<TextCharacterTweener> {};
struct TweenPerCharPosition : PerCharPosition<TextCharacterTweener> {};
struct TweenPerCharRotation : PerCharRotation<TextCharacterTweener> {};
struct TweenPerCharScale : PerCharScale<TextCharacterTweener> {};

}  // namespace Tavo::Velora
