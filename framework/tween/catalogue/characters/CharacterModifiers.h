#pragma once

#include "framework/tween/core/animation/TweenAnimation.h"
#include "framework/tween/core/tweener/Tweener.h"

namespace Tavo::Velora {

/// What the handlers of both kinds of label keep. A handler serves one animation: the last whose tweener was prepared.
template <class TLabel, class TModifier>
class CharacterModifiers {
public:
    using Label = TLabel;
    using Modifier = TModifier;

    List<Ref<TModifier>> Modifiers;  ///< In the order of their animation's tweeners.
    List<int> CharacterIndexList;    ///< The order that all `UniformRandom` tweeners of the label share.

protected:
    void CollectModifiers(const TweenAnimation& animation, Ref<TLabel> label) {
        Modifiers.Clear();
        for (const Ref<Tweener> tweener : animation.TweenerList) {
            const Ref<TModifier> modifier = tweener.As<TModifier>();
            if (tweener->Active && modifier && modifier->GetTarget() == label) Modifiers.Add(modifier);
        }
    }

    /// Passes over those that the pool has since handed out for another label.
    void ForEachModifier(Ref<TLabel> label, const auto& work) const {
        for (const Ref<TModifier>& handle : Modifiers)
            if (TModifier* modifier = handle.Get(); modifier && modifier->GetTarget() == label) work(*modifier);
    }
};

}  // namespace Tavo::Velora
