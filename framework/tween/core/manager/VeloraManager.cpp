/*
 * Ticks the playing animations and keeps the lists they stand in. Requests to join or leave wait
 * in two sets until the next frame or late frame step, which applies them before it ticks, so that
 * a request made during a tick does not change the list being walked. Filing puts an animation in
 * the list of all playing ones and in that of its update mode. Each step of the engine walks its
 * own list and passes the kind of time that each animation asks for. One whose tick throws is
 * reported and asked to leave, while the rest go on.
 */
#include "framework/tween/core/manager/VeloraManager.h"

#include "engine/base/Logger.h"
#include "engine/base/Numeric.h"
#include "engine/base/text/NumberText.h"
#include "engine/scene/Scene.h"
#include "engine/scene/frame/Application.h"
#include "framework/tween/core/manager/VeloraCallback.h"
#include "framework/tween/core/manager/VeloraSetting.h"
#include "framework/tween/core/tweener/Tweener.h"

namespace Tavo::Velora {
namespace {

/// Walks a few animations ahead of the one being ticked and asks for their memory, which a crowd of them would
/// otherwise wait on at every tick, as each lies far from the next. It reads nothing of theirs.
class LookAhead {
public:
    explicit LookAhead(const VeloraManager::Animations& animations)
        : _next(animations.begin()), _end(animations.end()) {
        // The first four are asked for up front and one more before each tick, so animation 4 is
        // fetched just before animation 0 is ticked.
        for (int i = 0; i < Distance; ++i) Step();
    }

    /// Once before each tick.
    void Step() {
        if (_next == _end) return;
        try {
            if (const TweenAnimation* animation = _next->Get()) animation->PrefetchTick();
            ++_next;
        } catch (const InvalidOperationError&) {
            _next = _end;  // A tick changed the list; the walk itself decides what that means.
        }
    }

private:
    static constexpr int Distance = 4;

    VeloraManager::Animations::const_iterator _next;
    VeloraManager::Animations::const_iterator _end;
};

}  // namespace

// Answers null once the application is going down, so that a late call does not create a new
// manager; callers have to allow for that.
Ref<VeloraManager> VeloraManager::Ins() {
    const bool isPlaying = Application::IsPlaying();
    if (Application::IsTearingDown() || (isPlaying && ApplicationIsQuitting)) return nullptr;
    if (!Instance) Instance = Scene::FindOfType<VeloraManager>();
    if (!Instance) {
        const auto object = SceneObject::Create(std::string("Velora") + (isPlaying ? "" : " (Editor)"));
        if (const auto setting = VeloraSetting::Ins(); setting && !setting->ShowManagerInHierarchy)
            object->SetHideFlags(HideFlags::HideAndDontSave);
        Instance = object->AddComponent<VeloraManager>();
    }
    if (isPlaying) Instance->GetSceneObject()->KeepAcrossScenes();
    return Instance;
}

void VeloraManager::OnCreated() {
    // Outside play mode the two routines do not start, so nothing ticks the lists that they drive.
    if (!Application::IsPlaying()) return;
    GetSceneObject()->KeepAcrossScenes();
    StartRoutine(WaitForPhysicsStep());
    StartRoutine(WaitForEndOfFrame());
}

void VeloraManager::OnTeardown() {
    if (Application::IsPlaying()) ApplicationIsQuitting = true;
    if (Instance != this) Destroy(Instance);
    Instance = nullptr;
}

// Each request takes the animation out of the other set, so the latest one wins, and a repeated
// one ends before the hook hears of it.
void VeloraManager::AddTweenAnimation(Ref<TweenAnimation> animation) {
    const auto shared = SharedFrom(&*animation);
    if (!AddList.TryAdd(shared)) return;
    animation->IsKnownToManager = true;
    RemoveList.Remove(shared);
    VeloraCallback::OnAddAnimation(animation);
}

void VeloraManager::RemoveTweenAnimation(Ref<TweenAnimation> animation) {
    const auto shared = SharedFrom(&*animation);
    if (!RemoveList.TryAdd(shared)) return;
    AddList.Remove(shared);
    VeloraCallback::OnRemoveAnimation(animation);
}

void VeloraManager::AddTweener(Ref<Tweener> tweener) { AddTweenAnimation(tweener->Animation); }

void VeloraManager::RemoveTweener(Ref<Tweener> tweener) { RemoveTweenAnimation(tweener->Animation); }

void VeloraManager::SyncPlayingList() {
    if (RemoveList.IsEmpty() && AddList.IsEmpty()) return;
    // Both sets are emptied before anything is handled, because the work below can make new
    // requests. The list is borrowed from a member and handed back at the end, which keeps its
    // storage for the next sync.
    auto requests = std::exchange(_requests, {});
    const int removals = RemoveList.Count();
    for (Animations* pending : {&RemoveList, &AddList}) {
        // One by one, as clearing a set costs as much as the most that it ever held.
        while (!pending->IsEmpty()) pending->Remove(requests.Add(pending->Front()));
    }

    for (const auto& animation : requests.Span().first(removals)) {
        Unfile(animation);
        // It was asked to join again after the sets were emptied, so it must not go back to the
        // pool; the next sync files it.
        if (AddList.Contains(animation)) continue;
        animation->IsKnownToManager = false;
        animation->DeSpawn();
    }
    for (const auto& animation : requests.Span().subspan(removals)) {
        // A newer request to leave wins over joining. If filing fails, the entry is taken out
        // again and queued for removal at the next sync.
        if (RemoveList.Contains(animation) || VeloraCallback::Attempt([&] { File(animation); })) continue;
        Unfile(animation);
        RemoveTweenAnimation(animation);
    }
    requests.Clear();
    _requests = std::move(requests);
}

void VeloraManager::File(const Shared<TweenAnimation>& animation) {
    // Taking it out first keeps an animation that joins again from standing in the lists of two
    // update modes.
    Unfile(animation);
    const auto* animations = _updateListDic.Find(animation->UpdateMode);
    if (!animations) throw InvalidOperationError("Nothing drives the animation's UpdateMode.");
    PlayingList.Add(animation);
    (*animations)->Add(animation);
    animation->AfterAddToManager();
}

void VeloraManager::Unfile(const Shared<TweenAnimation>& animation) {
    if (!PlayingList.Remove(animation)) return;
    // Its mode may have changed since it was filed.
    for (const auto& [mode, animations] : _updateListDic) animations->Remove(animation);
}

void VeloraManager::UpdateImpl(const Animations& animations, float scaledDeltaTime, float unscaledDeltaTime,
                               float smoothDeltaTime) {
    const auto stepFor = [&](TimeMode mode) {
        switch (mode) {
            case TimeMode::Normal: return scaledDeltaTime;
            case TimeMode::UnScaled: return unscaledDeltaTime;
            case TimeMode::Smooth: return smoothDeltaTime;
        }
        return 0.0f;
    };
    LookAhead ahead(animations);
    for (const auto& animation : animations) {
        ahead.Step();
        // A tick earlier in this walk may have asked this one to leave. It is skipped at once,
        // although it stays in the list until the next sync.
        if (RemoveList.Contains(animation)) continue;
        if (!VeloraCallback::Attempt([&] { animation->Tick(stepFor(animation->TimeMode)); }))
            RemoveTweenAnimation(animation);
    }
}

void VeloraManager::UpdateByFrame(const Animations& animations) {
    UpdateImpl(animations, Engine::Time::DeltaTime(), Engine::Time::UnscaledDeltaTime(),
               Engine::Time::SmoothDeltaTime());
}

void VeloraManager::UpdateByStep(const Animations& animations, float smoothDeltaTime) {
    constexpr float step = Engine::Time::FixedDeltaTime;
    const float scale = Engine::Time::TimeScale();
    // At a time scale of 0.5 a step takes twice as long in real time, so the unscaled step
    // doubles. At a scale of 0 the plain step avoids a division by zero.
    UpdateImpl(animations, step, scale > 0 ? step / scale : step, smoothDeltaTime);
}

// Does not sync, so an animation that has just been added waits for a frame or late frame step
// first.
void VeloraManager::OnPhysicsStep() { UpdateByStep(PhysicsStepList, Engine::Time::SmoothDeltaTime()); }

void VeloraManager::OnFrame() {
    SyncPlayingList();
    UpdateByFrame(UpdateList);
}

void VeloraManager::OnLateFrame() {
    // Syncing again lets an animation that was added during the frame step get its late tick in
    // the same frame.
    SyncPlayingList();
    UpdateByFrame(LateFrameList);
}

Routine VeloraManager::WaitForPhysicsStep() {
    while (true) {
        co_await Engine::WaitForPhysicsStep();
        UpdateByStep(WaitForPhysicsStepList, Engine::Time::FixedDeltaTime);
    }
}

Routine VeloraManager::WaitForEndOfFrame() {
    while (true) {
        co_await Engine::WaitForEndOfFrame();
        UpdateByFrame(WaitForEndOfFrameList);
    }
}

void VeloraManager::PerformanceTest(const Action& action) {
    const double start = Engine::Time::RealtimeSinceStartup();
    action();
    const double milliseconds = (Engine::Time::RealtimeSinceStartup() - start) * 1000;
    // Rounds to two decimals: 1.23456 becomes 123.456, then 123, then 1.23.
    Logger::Info("Time : " + FormatNumber(RoundHalfEven(milliseconds * 100) / 100));
}

void VeloraManager::Describe(TypeBuilder<VeloraManager>& type) { type.Base<Script>(); }

}  // namespace Tavo::Velora
