#pragma once

#include <optional>

#include "framework/tween/core/manager/VeloraPool.h"
#include "framework/tween/core/tweener/TweenerExtension.h"

/// The tween library. The factories of each family of targets are in its header under catalogue/.
///
/// What these functions answer belongs to the pool, and is handed out again soon after its animation has stopped.
/// Factories such as `Value`, `Color` and `Transform` hide the engine's names here, so those are always qualified.
namespace Tavo::Velora {

Ref<TweenAnimation> CreateTweenAnimation();

template <class TTweener>
Ref<TTweener> CreateWithoutAnimation() {
    const Ref<TTweener> tweener = VeloraPool::Spawn<TTweener>();
    tweener->Reset();
    return tweener;
}

/// A tweener in an animation of its own, which is not yet playing.
template <class TTweener>
Ref<TTweener> Create() {
    const Ref<TweenAnimation> animation = CreateTweenAnimation();
    const Ref<TTweener> tweener = CreateWithoutAnimation<TTweener>();
    animation->AddTweener(tweener);
    return tweener;
}

/// Makes one more animation and one more tweener ahead of their use.
template <class TTweener>
void PreLoad() {
    VeloraPool::PreLoad<TweenAnimation>()->Reset();
    VeloraPool::PreLoad<TTweener>()->Reset();
}

/// Creates a tweener, has `setup` finish it, and plays it. Every factory comes down to this.
template <class TTweener>
Ref<TTweener> Launch(const typename TTweener::TargetHandle& target, float duration, const auto& setup) {
    const Ref<TTweener> tweener = Create<TTweener>();
    try {
        if (tweener->SupportTarget()) tweener->Target = target;
        tweener->SetWindow(0, duration);
        setup(*tweener);
    } catch (...) {
        tweener->Animation->DeSpawn();
        throw;
    }
    tweener->Animation->PlayForward();
    return tweener;
}

/// Without `from`, it starts from the value that the target has once `setup` has run.
template <class TTweener, class TValue = typename TTweener::ValueType>
Ref<TTweener> Launch(const typename TTweener::TargetHandle& target,
                     const std::optional<std::type_identity_t<TValue>>& from, const std::type_identity_t<TValue>& to,
                     float duration, const auto& setup) {
    return Launch<TTweener>(target, duration, [&](TTweener& tweener) {
        setup(tweener);
        tweener.SetFrom(from ? *from : tweener.Value()).SetTo(to);
    });
}

/// Between the tweener's default ends.
template <class TTweener>
Ref<TTweener> Play(const typename TTweener::TargetHandle& target, float duration) {
    return Launch<TTweener>(target, duration, [](TTweener&) {});
}

/// From what the target has now.
template <class TTweener>
Ref<TTweener> Play(const typename TTweener::TargetHandle& target, const typename TTweener::ValueType& to,
                   float duration) {
    return Launch<TTweener>(target, std::nullopt, to, duration, [](TTweener&) {});
}

template <class TTweener>
Ref<TTweener> Play(const typename TTweener::TargetHandle& target, const typename TTweener::ValueType& from,
                   const typename TTweener::ValueType& to, float duration) {
    return Launch<TTweener>(target, from, to, duration, [](TTweener&) {});
}

// The rest see only what the manager has taken in, and so miss what was played since its last step.

void StopAll();
void StopWithOwner(Ref<Object> owner);
List<Ref<TweenAnimation>> GetWithOwner(Ref<Object> owner);

/// Stops an animation once for each of its tweeners that passes the test.
void StopWhere(const std::function<bool(const Tweener&)>& test);

/// Among the tweeners of one class. Null matches a destroyed target.
template <class TTarget, class TTweener>
void StopWithTarget(const TargetHandleOf<TTarget>& target) {
    StopWhere([&](const Tweener& tweener) {
        const auto* match = dynamic_cast<const TTweener*>(&tweener);
        return match && match->Target.Get() == target.Get();
    });
}

/// Among all whose class of target is exactly that of the handle.
template <class TTarget, template <class> class THandle>
void StopWithTarget(const THandle<TTarget>& target) {
    StopWithTarget<TTarget, TweenerOf<TTarget>>(target);
}

}  // namespace Tavo::Velora
