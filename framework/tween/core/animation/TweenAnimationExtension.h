#pragma once

#include "framework/tween/core/animation/TweenAnimation.h"
#include "framework/tween/core/tweener/TweenerOf.h"

/// Setters that answer the animation, so that calls chain.
namespace Tavo::Velora::inline TweenAnimationExtension {

Ref<TweenAnimation> SetOwner(Ref<TweenAnimation> animation, Ref<Object> owner);
Ref<TweenAnimation> SetIdentifier(Ref<TweenAnimation> animation, std::string identifier);

/// The duration and the scale are kept at 1e-6 or more, the delay and the intervals at 0 or more.
Ref<TweenAnimation> SetDuration(Ref<TweenAnimation> animation, float duration);
Ref<TweenAnimation> SetSelfScale(Ref<TweenAnimation> animation, float selfScale);
Ref<TweenAnimation> SetDelay(Ref<TweenAnimation> animation, float delay);
Ref<TweenAnimation> SetInterval(Ref<TweenAnimation> animation, float interval);
Ref<TweenAnimation> SetInterval(Ref<TweenAnimation> animation, float interval, float interval2);

Ref<TweenAnimation> SetBackward(Ref<TweenAnimation> animation, bool backward);
Ref<TweenAnimation> SetPlayMode(Ref<TweenAnimation> animation, PlayMode playMode);
Ref<TweenAnimation> SetPlayCount(Ref<TweenAnimation> animation, int playCount);
Ref<TweenAnimation> SetPlayOnce(Ref<TweenAnimation> animation);
Ref<TweenAnimation> SetLoopCount(Ref<TweenAnimation> animation, int playCount);
Ref<TweenAnimation> SetLoopUnlimited(Ref<TweenAnimation> animation);
Ref<TweenAnimation> SetPingPongCount(Ref<TweenAnimation> animation, int playCount);
Ref<TweenAnimation> SetPingPongUnlimited(Ref<TweenAnimation> animation);

Ref<TweenAnimation> SetAutoPlay(Ref<TweenAnimation> animation, AutoPlayMode autoPlay);
Ref<TweenAnimation> SetUpdateMode(Ref<TweenAnimation> animation, UpdateMode updateMode);
Ref<TweenAnimation> SetTimeMode(Ref<TweenAnimation> animation, TimeMode timeMode);
Ref<TweenAnimation> SetAutoKill(Ref<TweenAnimation> animation, bool autoKill);
Ref<TweenAnimation> SetPrepareSample(Ref<TweenAnimation> animation, PrepareSampleMode prepareSampleMode);
Ref<TweenAnimation> SetSpeedBased(Ref<TweenAnimation> animation, bool speedBased);

/// Both move the play timer, this one to a time in seconds, and then tick by 0. An animation that has not had a
/// tick or a sample since `Play` starts afresh instead.
Ref<TweenAnimation> SetProgress(Ref<TweenAnimation> animation, float progress);
Ref<TweenAnimation> SetNormalizedProgress(Ref<TweenAnimation> animation, float normalizedProgress);

Ref<TweenAnimation> SetStopCondition(Ref<TweenAnimation> animation, Delegate<bool()> stopCondition);
Ref<TweenAnimation> AddStopCondition(Ref<TweenAnimation> animation, Delegate<bool()> stopCondition);

/// Starts the tweener where the timeline ends, and lengthens that.
Ref<TweenAnimation> Append(Ref<TweenAnimation> animation, Ref<Tweener> tweener);
Ref<TweenAnimation> AppendInterval(Ref<TweenAnimation> animation, float interval);

/// Starts the tweener at that time, and adapts the duration.
Ref<TweenAnimation> Insert(Ref<TweenAnimation> animation, float delay, Ref<Tweener> tweener);
Ref<TweenAnimation> Join(Ref<TweenAnimation> animation, Ref<Tweener> tweener);

/// Ends the timeline with its latest tweener.
Ref<TweenAnimation> AdaptDuration(Ref<TweenAnimation> animation);

/// Applies `row` to each callback that has setters: the first replaces the listeners of code, the second adds one.
#define TAVO_TWEEN_CALLBACKS(row)                                                                   \
    row(OnPlay, SetOnPlay, AddOnPlay) row(OnUpdate, SetOnUpdate, AddOnUpdate)                       \
        row(OnLoopStart, SetOnLoopStart, AddOnLoopStart) row(OnLoopEnd, SetOnLoopEnd, AddOnLoopEnd) \
            row(OnPause, SetOnPause, AddOnPause) row(OnResume, SetOnResume, AddOnResume)            \
                row(OnStop, SetOnStop, AddOnStop) row(OnComplete, SetOnComplete, AddOnComplete)

#define TAVO_DECLARE_SETTERS(Slot, Set, Add)                               \
    Ref<TweenAnimation> Set(Ref<TweenAnimation> animation, Action action); \
    Ref<TweenAnimation> Add(Ref<TweenAnimation> animation, Action action);
TAVO_TWEEN_CALLBACKS(TAVO_DECLARE_SETTERS)
#undef TAVO_DECLARE_SETTERS

/// Those of the class that pass the test, if one is given, in order.
template <class TTweener>
List<Ref<TTweener>> GetTweeners(Ref<TweenAnimation> animation, const Delegate<bool(Ref<TTweener>)>& predicate = {}) {
    List<Ref<TTweener>> found;
    for (const auto& tweener : animation->TweenerList)
        if (auto* match = dynamic_cast<TTweener*>(tweener.Get()); match && (!predicate || predicate(match)))
            found.Add(match);
    return found;
}

template <class TTweener>
Ref<TTweener> GetTweener(Ref<TweenAnimation> animation, const Delegate<bool(Ref<TTweener>)>& predicate = {}) {
    const auto found = GetTweeners<TTweener>(animation, predicate);
    return found.IsEmpty() ? nullptr : found.Front();
}

/// For every tweener whose target class is exactly T.
template <class T>
Ref<TweenAnimation> SetTarget(Ref<TweenAnimation> animation, const TargetHandleOf<T>& target) {
    for (const auto& tweener : animation->TweenerList) TweenerOf<T>::TryAim(*tweener, target);
    return animation;
}

/// One for each such tweener in turn, until they run out.
template <class T>
Ref<TweenAnimation> SetTarget(Ref<TweenAnimation> animation, const List<TargetHandleOf<T>>& targets) {
    int next = 0;
    for (const auto& tweener : animation->TweenerList)
        if (targets.HasIndex(next) && TweenerOf<T>::TryAim(*tweener, targets[next])) ++next;
    return animation;
}

template <class T>
Ref<TweenAnimation> SetTarget(Ref<TweenAnimation> animation, int index, const TargetHandleOf<T>& target) {
    TweenerOf<T>::TryAim(*animation->TweenerList[index], target);
    return animation;
}

}  // namespace Tavo::Velora::inline TweenAnimationExtension
