/*
 * Applies per-character effects to the vertices and colours of a rich text label. The handler's
 * turn number is mapped to a character, whose four corners are then passed as a view into the
 * caller's list to the inherited Move or Tint. The type of value decides which of the two a
 * tweener uses.
 */
#pragma once

// Tweeners that run across a RichText, character by character. They have no factories.

#include "framework/tween/catalogue/characters/CharacterEffects.h"
#include "framework/tween/richtext/VeloraRichTextPerCharEffectHandler.h"

namespace Tavo::Velora {

struct RichTextPerCharEffectData : PerCharEffectData<VeloraRichTextPerCharEffectHandler> {
    /// The character whose turn is the given one.
    int GetStartIndex(int handlerCharacterIndex) const {
        return InOrder(handlerCharacterIndex, Effect->CharacterIndexList);
    }
};

template <class TValue>
class RichTextCharacterTweener : public PerCharTweener<RichTextPerCharEffectData, TValue> {
public:
    // Vector3 values change geometry and all others change colour, so exactly one of these two
    // answers true.
    bool ChangeGeometry() const override { return std::is_same_v<TValue, Vector3>; }
    bool ChangeColor() const override { return !ChangeGeometry(); }
    void ModifyGeometry(int characterIndex, List<Vector3>& vertices, float progress) override {
        this->Move(CornersIn(vertices, characterIndex), this->EffectData.GetFactor(progress, this->Factor));
    }
    void ModifyColor(int characterIndex, List<Color32>& colors, float progress) override {
        this->Tint(CornersIn(colors, characterIndex), this->EffectData.GetFactor(progress, this->Factor));
    }

private:
    template <class T>
    std::span<T, 4> CornersIn(List<T>& all, int turn) const {
        // A character owns four entries in a row: if turn 3 maps to character 5, its corners are
        // entries 20 to 23.
        const int first = 4 * this->EffectData.GetStartIndex(turn);
        // This must come before the span is taken, because `subspan` and `first` do not check
        // their range and going past the end is undefined.
        if (!all.HasIndex(first) || !all.HasIndex(first + 3)) throw OutOfRangeError("The label has no such character.");
        return all.Span().subspan(first).template first<4>();
    }
};

// Each effect is given the template itself rather than a finished type, which leaves the choice of
// TValue to the effect.
struct TweenRichTextPerCharAlpha : PerCharAlpha<RichTextCharacterTweener> {};
struct TweenRichTextPerCharColor : PerCharColor<RichTextCharacterTweener> {};
struct TweenRichTextPerCharGlitch : PerCharGlitch<RichTextCharacterTweener> {};
struct TweenRichTextPerCharPosition : PerCharPosition<RichTextCharacterTweener> {};
struct TweenRichTextPerCharRotation : PerCharRotation<RichTextCharacterTweener> {};
struct TweenRichTextPerCharScale : PerCharScale<RichTextCharacterTweener> {};

}  // namespace Tavo::Velora
