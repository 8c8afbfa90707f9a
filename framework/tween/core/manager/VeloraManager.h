#pragma once

#include "engine/base/containers/Set.h"
#include "engine/scene/Script.h"
#include "framework/tween/core/animation/TweenAnimation.h"

namespace Tavo::Velora {

/// Ticks every playing animation. Requests to join and to leave wait for the start of its next `OnFrame` or
/// `OnLateFrame`, so callbacks may play and stop animations freely. An animation that fails is reported through
/// `VeloraCallback::OnException` and dropped; the others go on.
class VeloraManager : public Script {
public:
    using Animations = Set<Shared<TweenAnimation>>;

    static inline bool ApplicationIsQuitting = false;
    static inline Ref<VeloraManager> Instance;

    Animations AddList;
    Animations RemoveList;
    /// Every animation that has been taken in, paused ones too.
    Animations PlayingList;

    // The same, by UpdateMode.
    Animations UpdateList;
    Animations LateFrameList;
    Animations PhysicsStepList;
    Animations WaitForPhysicsStepList;
    Animations WaitForEndOfFrameList;

    /// Made when first needed, and kept across scenes. Null once the game is quitting.
    static Ref<VeloraManager> Ins();

    /// Pending requests included.
    int Count() const { return PlayingList.Count() + AddList.Count() + RemoveList.Count(); }
    const Dictionary<UpdateMode, Animations*>& UpdateListDic() const { return _updateListDic; }

    /// Of two opposite requests, the later one wins.
    void AddTweenAnimation(Ref<TweenAnimation> animation);
    void RemoveTweenAnimation(Ref<TweenAnimation> animation);
    void AddTweener(Ref<Tweener> tweener);
    void RemoveTweener(Ref<Tweener> tweener);

    /// Carries out the pending requests. Those that are made meanwhile wait for the next call.
    void SyncPlayingList();
    void UpdateImpl(const Animations& animations, float scaledDeltaTime, float unscaledDeltaTime,
                    float smoothDeltaTime);

    /// Logs how many milliseconds the action takes.
    static void PerformanceTest(const Action& action);

    void OnCreated() override;
    void OnPhysicsStep() override;
    void OnFrame() override;
    void OnLateFrame() override;
    void OnTeardown() override;

    static void Describe(TypeBuilder<VeloraManager>& type);

private:
    Routine WaitForPhysicsStep();
    Routine WaitForEndOfFrame();

    void UpdateByFrame(const Animations& animations);
    void UpdateByStep(const Animations& animations, float smoothDeltaTime);
    void File(const Shared<TweenAnimation>& animation);
    void Unfile(const Shared<TweenAnimation>& animation);

    const Dictionary<UpdateMode, Animations*> _updateListDic{
        {UpdateMode::Frame, &UpdateList},
        {UpdateMode::LateFrame, &LateFrameList},
        {UpdateMode::PhysicsStep, &PhysicsStepList},
        {UpdateMode::WaitForPhysicsStep, &WaitForPhysicsStepList},
        {UpdateMode::WaitForEndOfFrame, &WaitForEndOfFrameList},
    };
    List<Shared<TweenAnimation>> _requests;  ///< Those being carried out; a field so that its memory is kept.
};

}  // namespace Tavo::Velora
