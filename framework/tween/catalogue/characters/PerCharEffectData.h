#pragma once

#include "engine/base/maths/AnimationCurve.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/frame/Application.h"
#include "framework/tween/core/animation/TweenAnimation.h"
#include "framework/tween/core/tweener/TweenValue.h"

namespace Tavo::Velora {

/// Whether a window's width is a number of characters, or a share of the whole play.
enum class TextRangeMode { Length, Percent };
TAVO_ENUM(TextRangeMode, Length, Percent)

/// `UniformRandom` tweeners of one label share an order; each `SelfRandom` one has its own.
enum class TextOrderMode { Normal, UniformRandom, SelfRandom };
TAVO_ENUM(TextOrderMode, Normal, UniformRandom, SelfRandom)

/// When each character of a label takes its turn: windows of one width, spread evenly over the tweener's factor.
class CharacterWave : public ITweenerSubData {
public:
    TextRangeMode RangeMode = TextRangeMode::Length;
    float RangeValue = 0;
    TextOrderMode OrderMode = TextOrderMode::Normal;
    AnimationCurve Curve;  ///< A character's response over its window.

    // These survive `Reset`.
    int Length = 0;
    float RuntimeRangeValue = 0;   ///< A window's width as a share.
    List<int> CharacterIndexList;  ///< The order of `SelfRandom`.

    /// The response of the character whose turn is `progress`, from 0 for the first to 1 for the last.
    float GetFactor(float progress, float normalizedTime) const;
    void Reset() override;

    static void Describe(TypeBuilder<CharacterWave>& type);

protected:
    float WindowWidth() const;
    List<int> RandomOrder() const;
    /// Throws OutOfRangeError beyond the end of a random order.
    int InOrder(int index, const List<int>& sharedOrder) const;
};

/// A wave, and its link to the handler on its label's object.
template <class THandler>
class PerCharEffectData : public CharacterWave {
public:
    using Label = typename THandler::Label;
    using Modifier = typename THandler::Modifier;

    Ref<Label> Text;
    Ref<THandler> Effect;

    /// Adds the handler if there is none, and has it serve the animation. In play it draws new random orders.
    void Cache(Ref<TweenAnimation> animation, Ref<Label> text) {
        if (!text) return;
        Text = text;
        Effect = text->template GetComponent<THandler>();
        if (!Effect) Effect = text->GetSceneObject()->template AddComponent<THandler>();
        if (Effect->Length() != Length || Application::IsPlaying()) {
            Length = Effect->Length();
            CacheOrderList();
        }
        CacheRuntimeRangeValue();
        Effect->SyncModifiers(animation);
    }

    /// For a modifier that has left its animation, which may be null by now. The handler goes with the last one.
    void Remove(Ref<TweenAnimation> animation, Ref<Label> text, Ref<Modifier> modifier) {
        if (!text) return;
        Effect = text->template GetComponent<THandler>();
        if (!Effect) return;
        if (animation)
            Effect->SyncModifiers(animation);
        else
            Effect->Modifiers.Remove(modifier);
        if (Effect->Modifiers.IsEmpty()) Application::IsPlaying() ? Destroy(Effect) : DestroyImmediate(Effect);
    }

    void CacheRuntimeRangeValue() {
        if (Text) RuntimeRangeValue = WindowWidth();
    }

    void CacheOrderList() {
        Effect->CharacterIndexList = RandomOrder();
        CharacterIndexList = RandomOrder();
    }
};

}  // namespace Tavo::Velora
