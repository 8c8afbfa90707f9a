#pragma once

#include <string>

#include "framework/tween/core/animation/TweenEvent.h"
#include "framework/tween/core/animation/TweenModes.h"

namespace Tavo::Velora {

class Tweener;
class VeloraPlayer;

/// Tweeners that share one timeline, one play state and one set of callbacks.
///
/// One made by code comes from the pool and goes back there soon after it stops: do not use it after its `OnStop`.
/// One in a VeloraPlayer stays with it, and is shared with the manager while it plays.
class TweenAnimation : public Object {
public:
    TweenAnimation();
    ~TweenAnimation() override;

    // What every tick reads comes first, to share a few cache lines.

    float Duration;  ///< Of one pass.
    float SelfScale;
    Velora::TimeMode TimeMode;
    PlayState State;
    float PlayTimer;                  ///< Seconds into the current pass.
    float RuntimeDuration = 0;        ///< The length of a pass, as `Initialize` fixed it.
    float RuntimeNormalizedProgress;  ///< The last position that a tick sampled; 0 once stopped.
    int FrameCounter = 0;             ///< The ticks that moved the play timer.
    bool Forward = false;             ///< The direction of the current pass.
    bool IsDelaying;
    bool IsInterval = false;
    bool IsInitialized;
    bool IsPreSampled;
    bool CacheSingleMode = false;
    Shared<Velora::Tweener> CacheSingleTweener;
    /// Tested at the start of every tick. Of several, the last one's answer counts.
    Multicast<bool()> StopCondition;

    OnUpdateEvent OnUpdate;  ///< After every sample but the one that ends a pass.
    OnStartEvent OnStart;    ///< On every tick until the play timer has moved.
    OnPlayEvent OnPlay;
    OnLoopStartEvent OnLoopStart;
    OnLoopEndEvent OnLoopEnd;  ///< After the last loop only.
    OnPauseEvent OnPause;
    OnResumeEvent OnResume;
    OnStopEvent OnStop;  ///< On every `Stop`, and so also after `OnComplete`.
    OnCompleteEvent OnComplete;

    const int InstanceID;
    Ref<Object> Owner;
    std::string Identifier;
    float Delay;
    bool Backward;  ///< A request to play forward starts backward.
    Velora::PlayMode PlayMode;
    int PlayCount;  ///< Passes of a loop or round trips of a ping-pong; endless from 0 down.
    AutoPlayMode AutoPlay;
    Velora::UpdateMode UpdateMode;  ///< Read when the manager takes the animation in.
    float Interval;                 ///< The rest before each new pass or round trip.
    float Interval2;                ///< The rest at a ping-pong's far end.
    Velora::PrepareSampleMode PrepareSampleMode;
    bool AutoKill;    ///< Destroys the player's object once the animation has stopped.
    bool SpeedBased;  ///< A lone tweener's `Duration` is a speed, from which the length of a pass follows.
    bool IsSubAnimation = false;
    List<Shared<Velora::Tweener>> TweenerList;

    Ref<VeloraPlayer> TweenPlayer;
    TweenControlMode ControlMode = TweenControlMode::TweenManager;
    bool StartForward = false;
    float InitNormalizedProgress = 0;
    int LoopCounter;
    float DelayTimer = 0;
    float IntervalTimer = 0;
    float CurrentInterval = 0;
    bool IsStateCached;
    bool CacheApplicationIsPlaying = false;
    bool CacheSupportGizmos = false;
    int CacheTweenerListCount = 0;
    /// Set while the manager has it in a list or has been asked to take it in; cleared once the manager has let go.
    bool IsKnownToManager = false;

    // How an editing tool shows it.
    bool EnableIdentifier = false;
    bool FoldOut = true;
    bool FoldOutCallback = false;
    Velora::CallbackType CallbackType = Velora::CallbackType::OnStart;

    bool SingleMode() const { return TweenerList.Count() == 1; }
    /// Each is null when there are no tweeners.
    Ref<Velora::Tweener> Tweener() const { return FirstTweener(); }
    Ref<Velora::Tweener> FirstTweener() const;
    Ref<Velora::Tweener> LastTweener() const;

    bool IsPlaying() const { return State == PlayState::Playing; }
    bool IsCompleted() const { return State == PlayState::Completed; }
    bool IsInProgress() const { return IsPlaying() || State == PlayState::Paused; }

    /// The play timer as a share of `Duration`.
    float Progress() const { return PlayTimer / Duration; }
    void SetProgress(float progress);
    float NormalizedProgress() const;
    void SetNormalizedProgress(float progress);

    /// Starts anew, or goes on if paused. Nothing is sampled before the manager's next step, so settings may follow
    /// the call. A replay keeps the end values that were read the first time.
    TweenAnimation& Play(float initNormalizedProgress, bool forward);
    TweenAnimation& Play(bool forward = true) { return Play(0, forward); }
    TweenAnimation& PlayForward() { return Play(0, true); }
    TweenAnimation& PlayBackward() { return Play(0, false); }
    /// Holds the play timer. Delays and intervals run on, and the position is still sampled.
    TweenAnimation& Pause();
    TweenAnimation& Resume();
    /// Leaves the targets as they are.
    TweenAnimation& Stop();

    /// Time beyond the end of a pass, a delay or an interval is dropped.
    void Tick(float deltaTime);
    /// Applies a position of the timeline to every active tweener. An error goes to `VeloraCallback::OnException`
    /// and takes the animation out of the manager.
    void Sample(float normalizedDuration);

    /// Takes the tweener from any other animation.
    void AddTweener(Ref<Velora::Tweener> tweener);
    void RemoveTweener(Ref<Velora::Tweener> tweener);

    void Initialize(bool isPreview = false);
    /// Notes the tweeners to sample. Those added later count from the next `Play`.
    void CacheState(bool forceCache = false);
    void PreSample();
    void StopSample();
    void LoopStart();
    void LoopEnd();
    void Complete();

    // For previews: these do nothing while the game is playing.
    void SetDirty();
    void RecordObject();
    void RestoreObject();

    /// Restores the defaults, those of its tweeners too.
    void Reset();
    virtual void ResetCacheState();
    virtual void ResetCallback();

    // For the manager.
    void AfterAddToManager();
    /// Asks the processor to start loading what a tick reads of the animation itself, and goes on at once.
    void PrefetchTick() const {
        // From the timeline to the listener count of `OnUpdate`, which is less than 128 bytes, so three lines at most.
        const auto* first = reinterpret_cast<const char*>(&Duration);
        __builtin_prefetch(first);
        __builtin_prefetch(first + 64);
        __builtin_prefetch(reinterpret_cast<const char*>(&OnUpdate.Event) - 1);
    }
    void DeSpawn();

    // For the player.
    virtual void OnCreated();
    virtual void OnEnabled();
    virtual void OnStarted();
    virtual void OnDisabled();

    static void Describe(TypeBuilder<TweenAnimation>& type);

private:
    void SampleTweener(Velora::Tweener& tweener, float position);
    void SampleProgress(float position);
    /// The rare parts of a tick, up to where the play timer moves. Answers whether the tick is over.
    [[gnu::noinline, gnu::cold]] bool TickBeforeTimer(float step);
    [[gnu::noinline, gnu::cold]] void EndPass();
    void BeginLoop();
    void ForEachActive(void (Velora::Tweener::*step)());
    /// Whether the manager letting go of it once more would change anything.
    bool LeavingManagerActs() const;
    void Preview(void (Velora::Tweener::*step)());
    void OnPlayerStep(Velora::PrepareSampleMode samplesIn, AutoPlayMode playsIn);
};

}  // namespace Tavo::Velora
