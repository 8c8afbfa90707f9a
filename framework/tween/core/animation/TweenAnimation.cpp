/*
 * Runs a group of tweeners along one timeline. `Play` prepares a new run and hands the animation
 * to the manager; each `Tick` then spends its step on a delay, an interval or the play timer, and
 * turns the timer into a position from 0 to 1 that `Sample` applies to the tweeners. When the
 * timer reaches the length of a pass, `EndPass` either sets up the next pass or calls `Complete`
 * and then `Stop`. The flags `IsInitialized`, `IsStateCached` and `IsPreSampled` keep work from
 * being repeated; `Play` clears only the first two.
 */
#include "framework/tween/core/animation/TweenAnimation.h"

#include "engine/scene/frame/Application.h"
#include "framework/tween/core/manager/VeloraCallback.h"
#include "framework/tween/core/manager/VeloraManager.h"
#include "framework/tween/core/manager/VeloraPool.h"
#include "framework/tween/core/players/VeloraPlayer.h"
#include "framework/tween/core/tweener/Tweener.h"

namespace Tavo::Velora {
namespace {

// Null outside play mode, so that `Play` and `Stop` then change the state and call listeners
// without touching the manager.
Ref<VeloraManager> RunningManager() { return Application::IsPlaying() ? VeloraManager::Ins() : nullptr; }

}  // namespace

// `Reset` gives a value to the fields that the header leaves without one. The virtual resets it
// calls are this class's own here, whatever a derived class overrides.
TweenAnimation::TweenAnimation() : InstanceID(InstanceIDCounter++) { Reset(); }

TweenAnimation::~TweenAnimation() = default;

Ref<Tweener> TweenAnimation::FirstTweener() const { return TweenerList.IsEmpty() ? nullptr : TweenerList.Front(); }

Ref<Tweener> TweenAnimation::LastTweener() const { return TweenerList.IsEmpty() ? nullptr : TweenerList.Back(); }

// Takes a share of `Duration`: 0.5 of 4 seconds puts the timer at 2. Nothing is sampled until the
// next tick.
void TweenAnimation::SetProgress(float progress) { PlayTimer = Mathf::Clamp01(progress) * Duration; }

float TweenAnimation::NormalizedProgress() const { return Application::IsPlaying() ? RuntimeNormalizedProgress : 0; }

void TweenAnimation::SetNormalizedProgress(float progress) {
    if (Application::IsPlaying()) RuntimeNormalizedProgress = progress;
}

// Does nothing if already playing. When paused it only goes on, ignoring both arguments, and
// reports through `OnPlay`, not `OnResume`.
TweenAnimation& TweenAnimation::Play(float initNormalizedProgress, bool forward) {
    if (IsPlaying()) return *this;
    if (State != PlayState::Paused) {
        IsInitialized = IsStateCached = false;
        InitNormalizedProgress = initNormalizedProgress;
        // `Backward` turns a forward request around but leaves a backward one as it is, so two
        // reversals do not cancel out.
        StartForward = forward && !Backward;
        // A wait may be tested before the first tick, and must see this run and not the last.
        PlayTimer = 0;
        LoopCounter = 0;
        // The same rule as in `Initialize`: a start midway skips the delay. With a `Delay` of 2
        // and a start at 0.5, nothing waits.
        IsDelaying = Delay > 0 && initNormalizedProgress <= 0;
        for (const auto& tweener : TweenerList) tweener->IsPrepared = false;
        if (const auto manager = RunningManager()) manager->AddTweenAnimation(this);
    }
    State = PlayState::Playing;
    OnPlay.Invoke();
    return *this;
}

TweenAnimation& TweenAnimation::Pause() {
    if (!IsPlaying()) return *this;
    State = PlayState::Paused;
    OnPause.Invoke();
    return *this;
}

TweenAnimation& TweenAnimation::Resume() {
    if (State != PlayState::Paused) return *this;
    State = PlayState::Playing;
    OnResume.Invoke();
    return *this;
}

TweenAnimation& TweenAnimation::Stop() {
    // A completed animation stays `Completed`, so those who wait can tell a natural end from an
    // early stop.
    if (!IsCompleted()) State = PlayState::Stopped;
    RuntimeNormalizedProgress = 0;
    OnStop.Invoke();
    if (IsPlaying()) return *this;  // A listener played it again.
    // A player's animation that is stopped in every frame need not go through the manager's lists each time.
    if (!IsKnownToManager && !LeavingManagerActs()) return *this;
    // Comes after `OnStop`, so the listeners still see the animation before a pooled one is handed
    // back.
    if (const auto manager = RunningManager()) manager->RemoveTweenAnimation(this);
    return *this;
}

bool TweenAnimation::LeavingManagerActs() const {
    // What the manager does when it lets go: the callback, `DeSpawn` and the tweeners' `StopSample`.
    if (ControlMode != TweenControlMode::Component || AutoKill || VeloraCallback::OnRemoveAnimation) return true;
    // Inactive tweeners do not count, since `StopSample` passes over them as well.
    return std::ranges::any_of(TweenerList,
                               [](const auto& tweener) { return tweener->Active && tweener->ActsOnStopSample(); });
}

void TweenAnimation::Complete() {
    // The state changes first, so that listeners already find `IsCompleted` true. Leaving the
    // manager is left to `Stop`.
    State = PlayState::Completed;
    OnComplete.Invoke();
}

// Runs once per `Play`, from whichever comes first: the manager taking the animation in, a tick or
// a sample. A preview gets no delay.
void TweenAnimation::Initialize(bool isPreview) {
    if (IsInitialized) return;
    CacheState();
    FrameCounter = 0;
    // Speed only applies to a lone tweener. With several, `SpeedBased` is ignored and `Duration`
    // holds.
    RuntimeDuration = SingleMode() && SpeedBased ? TweenerList.Front()->GetSpeedBasedDuration() : Duration;

    const bool startsMidway = InitNormalizedProgress > 0;
    DelayTimer = startsMidway ? Delay : 0;
    // Starting at 0.25 of a 4 second pass puts the timer at 1. Played backward, that is the
    // position 0.75, as `Tick` mirrors the timer.
    PlayTimer = startsMidway ? InitNormalizedProgress * RuntimeDuration : 0;
    IsDelaying = IsInterval = false;
    IntervalTimer = 0;
    Forward = StartForward;
    LoopCounter = 0;
    PreSample();
    IsDelaying = !isPreview && !startsMidway && Delay > 0;
    IsInitialized = true;
}

// `Sample` reads these copies in place of the list's own state, so a change to the list during a
// run needs `forceCache` to be noticed before the next `Play`.
void TweenAnimation::CacheState(bool forceCache) {
    if (IsStateCached && !forceCache) return;
    CacheApplicationIsPlaying = Application::IsPlaying();
    CacheSingleMode = SingleMode();
    CacheTweenerListCount = TweenerList.Count();
    CacheSingleTweener = CacheSingleMode ? TweenerList.Front() : nullptr;
    CacheSupportGizmos = std::ranges::any_of(TweenerList, [](const auto& tweener) { return tweener->SupportGizmos(); });
    IsStateCached = true;
}

// `Play` does not clear `IsPreSampled`; only `ResetCacheState` does. This is why a replay does not
// prepare the tweeners again.
void TweenAnimation::PreSample() {
    if (IsPreSampled) return;
    for (const auto& tweener : TweenerList) {
        // Sets the link for tweeners that came into the list by some way other than `AddTweener`,
        // before `PrepareSample` can need it.
        tweener->Animation = this;
        if (tweener->Active) tweener->PrepareSample();
    }
    IsPreSampled = true;
}

void TweenAnimation::Tick(float deltaTime) {
    // `SelfScale` stretches delays and intervals too, as they count the same step.
    const float step = SelfScale * deltaTime;
    // Most ticks of most animations only move the play timer and sample.
    if (!IsInitialized || StopCondition || FrameCounter == 0 || IsDelaying || IsInterval) [[unlikely]] {
        if (TickBeforeTimer(step)) return;
    }

    // While paused the timer stands still, but the code below samples the same position again.
    if (IsPlaying()) {
        PlayTimer += step;
        ++FrameCounter;
    }
    // Being strict, this sends a pass of length 0 straight to `EndPass`, so the division below
    // never has a zero divisor. Backward, 0.5 seconds into a pass of 2 gives (2 - 0.5) / 2 = 0.75.
    if (PlayTimer < RuntimeDuration) {
        SampleProgress((Forward ? PlayTimer : RuntimeDuration - PlayTimer) / RuntimeDuration);
        OnUpdate.Invoke();
    } else {
        EndPass();
    }
}

bool TweenAnimation::TickBeforeTimer(float step) {
    if (!IsInitialized) Initialize();
    // Tested before `OnStart`, so a condition that already holds on the first tick stops the
    // animation without reporting a start.
    if (StopCondition && StopCondition()) {
        Stop();
        return true;
    }
    if (FrameCounter == 0) {
        OnStart.Invoke();
        if (PlayMode != PlayMode::Once) BeginLoop();
    }

    if (IsDelaying) {
        PlayTimer = 0;
        // The tick that ends the delay does not move the play timer. With a `Delay` of 1 and steps
        // of 0.4, the third tick reaches 1.2 and ends it; the fourth starts the pass at 0.4.
        DelayTimer += step;
        IsDelaying = DelayTimer < Delay;
        return true;
    }
    if (IsInterval) {
        IntervalTimer += step;
        // Compares with the interval chosen in `EndPass`, so changing `Interval` during a rest
        // affects only later ones.
        IsInterval = IntervalTimer < CurrentInterval;
        if (!IsInterval) BeginLoop();
        return true;
    }
    return false;
}

void TweenAnimation::EndPass() {
    const auto openWindows = [this] {
        for (const auto& tweener : TweenerList)
            if (tweener->Active) tweener->IsCurrentLoopFinished = false;
    };
    // Clears the flag before the end position is sampled, so that no tweener enters that last
    // sample marked as finished.
    openWindows();

    if (PlayMode == PlayMode::Once) {
        // Samples the exact end, since the last step has usually carried the timer past it.
        SampleProgress(Forward ? 1 : 0);
        // `Complete` must precede `Stop`, which would otherwise set the state to `Stopped`.
        Complete();
        Stop();
        return;
    }
    if (PlayMode != PlayMode::Loop && PlayMode != PlayMode::PingPong) return;

    // A loop has counted its pass when its end is sampled; a ping-pong counts a round once it has turned back.
    PlayTimer = 0;
    if (PlayMode == PlayMode::Loop) ++LoopCounter;
    SampleProgress(Forward ? 1 : 0);
    bool isLoopDone = true;
    if (PlayMode == PlayMode::PingPong) {
        Forward = !Forward;
        // A round is over once the direction is again that of the start. With a `PlayCount` of 1,
        // the first pass turns around and counts nothing; the second turns back, makes
        // `LoopCounter` 1 and ends the run.
        isLoopDone = Forward == StartForward;
        if (isLoopDone) ++LoopCounter;
    }

    // A `PlayCount` of 0 or less never passes the first test, so the loop runs until something
    // stops it.
    if (PlayCount >= 1 && LoopCounter >= PlayCount) {
        LoopEnd();
        OnLoopEnd.Invoke();
        Complete();
        Stop();
        return;
    }

    // A plain loop is done after each pass and so only uses `Interval`; `Interval2` is for the
    // turn halfway through a ping-pong.
    CurrentInterval = isLoopDone ? Interval : Interval2;
    if (CurrentInterval > 0) {
        IsInterval = true;
        IntervalTimer = 0;
    } else {
        // Without a rest the next loop begins within this tick. The turn at the far end is not a
        // new loop and stays silent.
        if (isLoopDone) BeginLoop();
        // Once more, so that what the end sample left in the flag does not carry over into the
        // next pass.
        openWindows();
    }
}

void TweenAnimation::BeginLoop() {
    // The tweeners go first, so listeners find them already in the new loop.
    LoopStart();
    OnLoopStart.Invoke();
}

void TweenAnimation::SampleProgress(float position) {
    // Only ticks come through here. Direct calls of `Sample`, as in `OnPlayerStep`, leave the
    // reported progress alone.
    RuntimeNormalizedProgress = position;
    Sample(position);
}

// Inside every sample of every animation, so kept out of a call of its own.
[[gnu::always_inline]] inline void TweenAnimation::SampleTweener(Velora::Tweener& tweener, float position) {
    if (!tweener.Active) return;
    if (!tweener.Animation) tweener.Animation = this;
    bool isValid = false;
    // The tweener itself decides whether it has anything to show at this position; if `isValid`
    // stays false, its target is not written.
    const float factor = tweener.GetFactor(position, isValid);
    if (isValid) tweener.Sample(factor);
}

void TweenAnimation::Sample(float normalizedDuration) {
    try {
        // Lets a preview or a player sample an animation that was never played.
        if (!IsInitialized) Initialize();
        if (!IsPreSampled) PreSample();
        if (CacheSingleMode) return SampleTweener(*CacheSingleTweener, normalizedDuration);
        for (int i = 0; i < CacheTweenerListCount; ++i) {
            const auto tweener = TweenerList[i];  // Its own callback may remove it.
            SampleTweener(*tweener, normalizedDuration);
        }
    } catch (const std::exception& error) {
        // One failing tweener also ends this sample for those behind it in the list. Anything not
        // derived from `std::exception` goes on to the caller.
        VeloraCallback::OnException(error);
        if (const auto manager = VeloraManager::Ins()) manager->RemoveTweenAnimation(this);
    }
}

void TweenAnimation::ForEachActive(void (Velora::Tweener::*step)()) {
    for (const auto& tweener : TweenerList)
        if (tweener->Active) (*tweener.*step)();
}

void TweenAnimation::StopSample() { ForEachActive(&Velora::Tweener::StopSample); }

void TweenAnimation::LoopStart() { ForEachActive(&Velora::Tweener::LoopStart); }

void TweenAnimation::LoopEnd() { ForEachActive(&Velora::Tweener::LoopEnd); }

void TweenAnimation::SetDirty() {
    if (!Application::IsPlaying()) ForEachActive(&Velora::Tweener::SetDirty);
}

void TweenAnimation::RecordObject() { Preview(&Velora::Tweener::RecordObject); }

void TweenAnimation::RestoreObject() { Preview(&Velora::Tweener::RestoreObject); }

void TweenAnimation::Preview(void (Velora::Tweener::*step)()) {
    if (Application::IsPlaying()) return;
    // Each tweener gets an `Attempt` of its own, unlike in `DeSpawn`, where one covers the whole
    // round.
    for (const auto& tweener : TweenerList)
        if (tweener->Active) VeloraCallback::Attempt([&] { (*tweener.*step)(); });
}

// Needs a real tweener, as it is dereferenced at once. Adding one that is already in the list
// changes nothing.
void TweenAnimation::AddTweener(Ref<Velora::Tweener> tweener) {
    const auto added = SharedFrom(&*tweener);
    if (TweenerList.Contains(added)) return;
    // Must come before the new link is set, because `RemoveTweener` clears `Animation`.
    if (added->Animation) added->Animation->RemoveTweener(added);
    TweenerList.Add(added);
    added->Animation = this;
}

void TweenAnimation::RemoveTweener(Ref<Velora::Tweener> tweener) {
    const auto removed = SharedFrom(tweener.Get());
    // The link is cut only if the tweener was in this list, so a call on the wrong animation does
    // not detach it from its own.
    if (TweenerList.Remove(removed)) removed->Animation = nullptr;
}

// Without a delay, shows the starting position at once and does not leave the target unchanged
// until the first tick. With one, both steps wait.
void TweenAnimation::AfterAddToManager() {
    if (Delay >= 1e-6f) return;
    Initialize();
    Sample(StartForward ? 0 : 1);
}

// The tweeners stop sampling while they still belong to this animation; only then do they go back
// to the pool.
void TweenAnimation::DeSpawn() {
    VeloraCallback::Attempt([this] { StopSample(); });
    if (ControlMode == TweenControlMode::TweenManager) {
        for (const auto& tweener : TweenerList) VeloraPool::DeSpawn(tweener);
        // Emptied before the animation itself goes back, or its next user would start with
        // tweeners that the pool may have handed to someone else.
        TweenerList.Clear();
        VeloraPool::DeSpawn(this);
    } else if (AutoKill && TweenPlayer && Application::IsPlaying()) {
        Destroy(TweenPlayer->GetSceneObject());
    }
}

// Keeps the tweeners in the list and resets each. `ControlMode`, `TweenPlayer` and `Identifier`
// are not touched, so whoever reuses the animation has to set them.
void TweenAnimation::Reset() {
    State = PlayState::None;
    ResetCacheState();
    // A wait may be tested before the first tick, and must not see how far the last user came.
    PlayTimer = RuntimeNormalizedProgress = 0;
    LoopCounter = 0;
    IsDelaying = false;

    Owner = nullptr;
    Duration = SelfScale = 1;
    Delay = Interval = Interval2 = 0;
    Backward = AutoKill = SpeedBased = false;
    PlayMode = PlayMode::Once;
    PlayCount = 1;
    AutoPlay = AutoPlayMode::None;
    UpdateMode = UpdateMode::Frame;
    TimeMode = TimeMode::Normal;
    PrepareSampleMode = PrepareSampleMode::Enable;
    for (const auto& tweener : TweenerList) tweener->Reset();
    ResetCallback();
}

// Unlike `Play`, this also drops the prepared samples, so the next run prepares its tweeners
// afresh.
void TweenAnimation::ResetCacheState() { IsInitialized = IsStateCached = IsPreSampled = false; }

void TweenAnimation::ResetCallback() {
    StopCondition.Clear();
    for (TweenEvent* event : std::initializer_list<TweenEvent*>{&OnStart, &OnPlay, &OnLoopStart, &OnLoopEnd, &OnUpdate,
                                                                &OnPause, &OnResume, &OnStop, &OnComplete})
        event->Reset();
}

// The player's three starting steps share this; each acts only if the settings name it. With the
// defaults, `OnEnabled` shows position 0 and nothing plays by itself. Sampling comes first, so the
// target is in place before `OnPlay` is heard.
void TweenAnimation::OnPlayerStep(Velora::PrepareSampleMode samplesIn, AutoPlayMode playsIn) {
    if (PrepareSampleMode == samplesIn) {
        PreSample();
        Sample(0);
    }
    if (AutoPlay == playsIn) PlayForward();
}

void TweenAnimation::OnCreated() { OnPlayerStep(PrepareSampleMode::Created, AutoPlayMode::Created); }

void TweenAnimation::OnEnabled() { OnPlayerStep(PrepareSampleMode::Enable, AutoPlayMode::Enable); }

void TweenAnimation::OnStarted() { OnPlayerStep(PrepareSampleMode::Start, AutoPlayMode::Start); }

void TweenAnimation::OnDisabled() {
    // A paused animation stays paused, and a later `Play` goes on from where it was held.
    if (IsPlaying()) Stop();
}

// Covers settings, tweeners and listeners, but no state of a run such as `State` or `PlayTimer`.
// `Owner`, `StopCondition` and `ControlMode` are left out too, so they have to be set by code.
void TweenAnimation::Describe(TypeBuilder<TweenAnimation>& type) {
    type.Field("EnableIdentifier", &TweenAnimation::EnableIdentifier)
        .Field("Identifier", &TweenAnimation::Identifier)
        .Field("Duration", &TweenAnimation::Duration)
        .Field("Delay", &TweenAnimation::Delay)
        .Field("Backward", &TweenAnimation::Backward)
        .Field("PlayMode", &TweenAnimation::PlayMode)
        .Field("PlayCount", &TweenAnimation::PlayCount)
        .Field("AutoPlay", &TweenAnimation::AutoPlay)
        .Field("UpdateMode", &TweenAnimation::UpdateMode)
        .Field("Interval", &TweenAnimation::Interval)
        .Field("Interval2", &TweenAnimation::Interval2)
        .Field("TimeMode", &TweenAnimation::TimeMode)
        .Field("SelfScale", &TweenAnimation::SelfScale)
        .Field("PrepareSampleMode", &TweenAnimation::PrepareSampleMode)
        .Field("AutoKill", &TweenAnimation::AutoKill)
        .Field("SpeedBased", &TweenAnimation::SpeedBased)
        .Field("TweenerList", &TweenAnimation::TweenerList)
        .Field("OnStart", &TweenAnimation::OnStart)
        .Field("OnPlay", &TweenAnimation::OnPlay)
        .Field("OnLoopStart", &TweenAnimation::OnLoopStart)
        .Field("OnLoopEnd", &TweenAnimation::OnLoopEnd)
        .Field("OnUpdate", &TweenAnimation::OnUpdate)
        .Field("OnPause", &TweenAnimation::OnPause)
        .Field("OnResume", &TweenAnimation::OnResume)
        .Field("OnStop", &TweenAnimation::OnStop)
        .Field("OnComplete", &TweenAnimation::OnComplete)
        .Field("FoldOut", &TweenAnimation::FoldOut)
        .Field("FoldOutCallback", &TweenAnimation::FoldOutCallback)
        .Field("CallbackType", &TweenAnimation::CallbackType)
        .Field("IsSubAnimation", &TweenAnimation::IsSubAnimation);
}

}  // namespace Tavo::Velora
