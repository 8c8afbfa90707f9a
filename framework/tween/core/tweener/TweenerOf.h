#pragma once

#include "engine/assets/Asset.h"
#include "framework/tween/core/tweener/Tweener.h"

namespace Tavo::Velora {

/// A tweener shares an asset that it animates, and only watches anything else.
template <class TTarget>
using TargetHandleOf = std::conditional_t<std::is_base_of_v<Asset, TTarget>, Shared<TTarget>, Ref<TTarget>>;

/// With both arguments, the base of concrete tweeners; see catalogue/kinds/ValueKinds.h.
template <class TTarget, class TValue = void>
class TweenerOf;

/// A tweener's target. It is mixed in last, so that all the layers above it are compiled once for each type of value
/// and not again for each class of target.
template <class TTarget>
class TweenerOf<TTarget, void> {
public:
    using TargetHandle = TargetHandleOf<TTarget>;

    TargetHandle Target;

    /// Answers whether the tweener's class of target is exactly this one. One that needs no target ignores it.
    static bool TryAim(Tweener& tweener, const TargetHandle& target) {
        auto* aimed = dynamic_cast<TweenerOf*>(&tweener);
        if (aimed && tweener.SupportTarget()) aimed->Target = target;
        return aimed != nullptr;
    }
};

}  // namespace Tavo::Velora
