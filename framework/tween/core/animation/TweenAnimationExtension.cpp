/*
 * Chainable setters for an animation: each changes it and returns the same handle. Most only write
 * a field that `Play`, `Initialize` or a later tick reads, so the moment of the call decides
 * whether the current run still notices. Others lay tweeners out on the timeline by setting their
 * `Delay` and keeping `Duration` in step, or move a running animation to a given point.
 */
#include "framework/tween/core/animation/TweenAnimationExtension.h"

#include "engine/base/maths/Mathf.h"

namespace Tavo::Velora::inline TweenAnimationExtension {

// The floor for lengths and scales. It keeps `Duration` above zero, by which `Progress` divides.
constexpr float Least = 1e-6f;

Ref<TweenAnimation> SetOwner(Ref<TweenAnimation> animation, Ref<Object> owner) {
    animation->Owner = owner;
    return animation;
}

Ref<TweenAnimation> SetIdentifier(Ref<TweenAnimation> animation, std::string identifier) {
    animation->Identifier = std::move(identifier);
    return animation;
}

Ref<TweenAnimation> SetDuration(Ref<TweenAnimation> animation, float duration) {
    animation->Duration = std::max(duration, Least);
    return animation;
}

Ref<TweenAnimation> SetSelfScale(Ref<TweenAnimation> animation, float selfScale) {
    // Zero or a negative scale would halt or reverse the timer; holding it is the job of `Pause`.
    animation->SelfScale = std::max(selfScale, Least);
    return animation;
}

Ref<TweenAnimation> SetDelay(Ref<TweenAnimation> animation, float delay) {
    // Once the run is initialised, only a delay still being waited out is affected, as each tick
    // compares its timer with `Delay`.
    animation->Delay = std::max(delay, 0.0f);
    // Chained after a factory, it comes too late for `Play` to tell those who wait for the start.
    if (animation->IsInProgress() && !animation->IsInitialized)
        animation->IsDelaying = delay > 0 && animation->InitNormalizedProgress <= 0;
    return animation;
}

Ref<TweenAnimation> SetInterval(Ref<TweenAnimation> animation, float interval) {
    animation->Interval = std::max(interval, 0.0f);
    return animation;
}

// `interval` is the rest between round trips and `interval2` the one at the far end. The overload
// with one value leaves `Interval2` as it was.
Ref<TweenAnimation> SetInterval(Ref<TweenAnimation> animation, float interval, float interval2) {
    animation->Interval2 = std::max(interval2, 0.0f);
    return SetInterval(animation, interval);
}

Ref<TweenAnimation> SetBackward(Ref<TweenAnimation> animation, bool backward) {
    animation->Backward = backward;
    return animation;
}

Ref<TweenAnimation> SetPlayMode(Ref<TweenAnimation> animation, PlayMode playMode) {
    animation->PlayMode = playMode;
    // Keeps the count in line with the mode. Changing back to a loop later does not bring the old
    // count back.
    if (playMode == PlayMode::Once) animation->PlayCount = 1;
    return animation;
}

Ref<TweenAnimation> SetPlayCount(Ref<TweenAnimation> animation, int playCount) {
    // Set the mode first: a count of 3 given while the mode is still `Once` becomes 1 and stays so
    // after a change to `Loop`. Negative counts become 0, which is also endless.
    animation->PlayCount = animation->PlayMode == PlayMode::Once ? 1 : std::max(playCount, 0);
    return animation;
}

Ref<TweenAnimation> SetPlayOnce(Ref<TweenAnimation> animation) { return SetPlayMode(animation, PlayMode::Once); }

Ref<TweenAnimation> SetLoopCount(Ref<TweenAnimation> animation, int playCount) {
    // Written directly, since `SetPlayCount` would turn it into 1 while the mode is still `Once`.
    animation->PlayCount = playCount;
    return SetPlayMode(animation, PlayMode::Loop);
}

Ref<TweenAnimation> SetLoopUnlimited(Ref<TweenAnimation> animation) { return SetLoopCount(animation, -1); }

Ref<TweenAnimation> SetPingPongCount(Ref<TweenAnimation> animation, int playCount) {
    animation->PlayCount = playCount;
    return SetPlayMode(animation, PlayMode::PingPong);
}

Ref<TweenAnimation> SetPingPongUnlimited(Ref<TweenAnimation> animation) { return SetPingPongCount(animation, -1); }

Ref<TweenAnimation> SetAutoPlay(Ref<TweenAnimation> animation, AutoPlayMode autoPlay) {
    animation->AutoPlay = autoPlay;
    return animation;
}

Ref<TweenAnimation> SetUpdateMode(Ref<TweenAnimation> animation, UpdateMode updateMode) {
    animation->UpdateMode = updateMode;
    return animation;
}

Ref<TweenAnimation> SetTimeMode(Ref<TweenAnimation> animation, TimeMode timeMode) {
    animation->TimeMode = timeMode;
    return animation;
}

Ref<TweenAnimation> SetAutoKill(Ref<TweenAnimation> animation, bool autoKill) {
    animation->AutoKill = autoKill;
    return animation;
}

Ref<TweenAnimation> SetPrepareSample(Ref<TweenAnimation> animation, PrepareSampleMode prepareSampleMode) {
    animation->PrepareSampleMode = prepareSampleMode;
    return animation;
}

Ref<TweenAnimation> SetSpeedBased(Ref<TweenAnimation> animation, bool speedBased) {
    // Read by `Initialize`, so it has no effect on a run that has already begun.
    animation->SpeedBased = speedBased;
    return animation;
}

// Takes seconds into the pass, unlike the member of the same name, which takes a share. The
// animation should be initialised: otherwise the tick runs `Initialize`, which sets the timer
// itself.
Ref<TweenAnimation> SetProgress(Ref<TweenAnimation> animation, float progress) {
    animation->PlayTimer = progress;
    // A step of 0 samples without moving the timer: 1 second into a forward pass of 4 shows 0.25.
    // At or beyond the end it finishes the pass, with all that `EndPass` does.
    animation->Tick(0);
    return animation;
}

Ref<TweenAnimation> SetNormalizedProgress(Ref<TweenAnimation> animation, float normalizedProgress) {
    // Uses the length fixed by `Initialize`, which can differ from `Duration` when speed based. A
    // value of 1 reaches the end, so an animation played once completes and stops.
    return SetProgress(animation, Mathf::Clamp01(normalizedProgress) * animation->RuntimeDuration);
}

Ref<TweenAnimation> SetStopCondition(Ref<TweenAnimation> animation, Delegate<bool()> stopCondition) {
    animation->StopCondition = std::move(stopCondition);
    return animation;
}

Ref<TweenAnimation> AddStopCondition(Ref<TweenAnimation> animation, Delegate<bool()> stopCondition) {
    // Earlier conditions still run, but the answer of the one added last decides.
    animation->StopCondition += std::move(stopCondition);
    return animation;
}

Ref<TweenAnimation> Append(Ref<TweenAnimation> animation, Ref<Tweener> tweener) {
    // Must be read before `Duration` grows. With a `Duration` of 2, a tweener of 0.5 seconds
    // starts at 2 and the timeline ends at 2.5.
    tweener->Delay = animation->Duration;
    animation->Duration += tweener->Duration;
    animation->AddTweener(tweener);
    return animation;
}

Ref<TweenAnimation> AppendInterval(Ref<TweenAnimation> animation, float interval) {
    // A gap at the end lasts only until `AdaptDuration` runs, for instance through `Insert`,
    // because that looks at the tweeners alone.
    animation->Duration += interval;
    return animation;
}

Ref<TweenAnimation> Insert(Ref<TweenAnimation> animation, float delay, Ref<Tweener> tweener) {
    tweener->Delay = delay;
    animation->AddTweener(tweener);
    return AdaptDuration(animation);
}

Ref<TweenAnimation> Join(Ref<TweenAnimation> animation, Ref<Tweener> tweener) { return Insert(animation, 0, tweener); }

// Can shorten the timeline as well as lengthen it. Without tweeners the end is 0, which
// `SetDuration` raises to `Least`.
Ref<TweenAnimation> AdaptDuration(Ref<TweenAnimation> animation) {
    float end = 0;
    for (const auto& tweener : animation->TweenerList) end = std::max(end, tweener->TotalDuration());
    return SetDuration(animation, end);
}

// Writes two functions for each callback: one sets the listener of the slot, the other adds to it.
// `Slot` has to be the name of an event in `TweenAnimation`, or the expansion does not compile.
#define TAVO_DEFINE_SETTERS(Slot, Set, Add)                                 \
    Ref<TweenAnimation> Set(Ref<TweenAnimation> animation, Action action) { \
        animation->Slot.SetListener(std::move(action));                     \
        return animation;                                                   \
    }                                                                       \
    Ref<TweenAnimation> Add(Ref<TweenAnimation> animation, Action action) { \
        animation->Slot.AddListener(std::move(action));                     \
        return animation;                                                   \
    }
TAVO_TWEEN_CALLBACKS(TAVO_DEFINE_SETTERS)

}  // namespace Tavo::Velora::inline TweenAnimationExtension
