/*
 * Checks the life of an animation: starting, sampling, looping, pausing, stopping, failing and
 * being waited for. The fixture's tween writes its samples and events into one string, so a single
 * comparison covers both the values and their order. TraceOf advances time and empties that
 * string, which makes successive calls report just what is new. Animations and tweeners are
 * pooled, so several tests also check that nothing of one run reaches the next.
 */
#include "framework/tween/core/animation/TweenAnimation.h"

#include <fmt/format.h>

#include "engine/scene/Script.h"
#include "framework/tween/catalogue/plain/PlainNumbers.h"
#include "framework/tween/catalogue/transform/TransformTweeners.h"
#include "framework/tween/core/manager/VeloraManager.h"
#include "framework/tween/core/waits/TaskExtension.h"
#include "tests/framework/tween/TweenTest.h"

namespace Tavo::Testing {
namespace {

using namespace Velora;

class TweenAnimationTest : public TweenTest {
protected:
    // The word is captured by value because the listener outlives this call.
    Action Noting(std::string word) {
        return [this, word] { Trace += word + " "; };
    }

    /// From 0 to 4 in a second, with its samples and its end in the trace.
    Ref<TweenFloat> Traced() {
        const auto tween = Velora::Value(0, 4, 1, [this](float value) { Trace += fmt::format("{} ", value); });
        SetOnLoopStart(SetOnLoopEnd(tween, Noting("end")), Noting("loop"));
        return SetOnStop(SetOnComplete(tween, Noting("done")), Noting("stop"));
    }

    std::string TraceOf(int quarters) {
        // One quarter at a time, so that the quarters are separate calls.
        for (int i = 0; i < quarters; ++i) RunQuarters();
        return std::exchange(Trace, "");
    }

    std::string Trace;
};

TEST_F(TweenAnimationTest, SettingsShapeTheRun) {
    using Tween = Ref<TweenFloat>;
    const std::pair<void (*)(Tween), const char*> cases[] = {
        {[](Tween) {}, "0 1 2 3 4 done stop "},
        {[](Tween t) { Play(Stop(t), false); }, "stop 4 3 2 1 0 done stop "},
        {[](Tween t) { SetEase(t, EaseType::InQuad); }, "0 0.25 1 2.25 4 done stop "},
        {[](Tween t) { SetCurve(t, AnimationCurve::Linear(0, 1, 1, 0)); }, "4 3 2 1 0 done stop "},
        {[](Tween t) { SetCurve(t, t->EditCurve); }, "0 1 2 3 4 done stop "},
        {[](Tween t) { SetAnimationDelay(t, 0.5f); }, "1 2 3 4 done stop "},
        {[](Tween t) { Play(SetAnimationDelay(Stop(t), 9), 0.5f, true); }, "stop 3 4 done stop "},
        {[](Tween t) { SetDuration(t, 0); }, "0 4 done stop "},
        {[](Tween t) { SetLoopCount(SetSelfScale(t, 2), 2); }, "0 loop 2 4 loop 2 4 end done stop "},
        {[](Tween t) { SetPingPongCount(SetSelfScale(t, 2), 2); }, "0 loop 2 4 2 0 loop 2 4 2 0 end done stop "},
        {[](Tween t) { SetInterval(SetPingPongCount(SetSelfScale(t, 2), 1), 0, 1); },
         "0 loop 2 4 loop 2 0 end done stop "},
        {[](Tween t) { SetStopCondition(t, [t] { return t->Factor >= 0.5f; }); }, "0 1 2 stop "},
        {[](Tween t) { SetUpdateMode(t, UpdateMode::LateFrame); }, "0 1 2 3 4 done stop "},
        {[](Tween t) { SetUpdateMode(t, UpdateMode::WaitForEndOfFrame); }, "0 1 2 3 4 done stop "},
        {[](Tween t) { Stop(t); }, "stop "},
    };
    // Settings are applied after the tween is created and still shape its first sample, since that
    // is taken in the first tick and not on creation.
    for (const auto& [setup, expected] : cases) {
        setup(Traced());
        // Ten quarters leave room for the longest row. As the rows share one pooled animation, a
        // setting that survived its row would spoil the next trace.
        EXPECT_EQ(TraceOf(10), expected);
    }
    EXPECT_EQ(VeloraPool::Count(), 2) << "one animation and one tweener served them all";
    EXPECT_EQ(VeloraPool::ActiveCount(), 0);
    EXPECT_EQ(VeloraManager::Ins()->Count(), 0);
}

TEST_F(TweenAnimationTest, ALoopCountsItsPassBeforeSamplingItsEnd) {
    List<int> counts;
    Ref<TweenFloat> tween;
    // The callback reads the tween through its variable, which is assigned by the time the first
    // tick samples.
    tween = Velora::Value(0, 1, 0.5f, [&](float) { counts.Add(tween->Animation->LoopCounter); });
    SetLoopCount(tween, 2);
    RunQuarters(4);
    // Samples fall at 0, 0.25, 0.5, 0.75 and 1 second; the one at 0.5 ends the first pass and
    // already sees a count of 1.
    EXPECT_EQ(counts, (List<int>{0, 0, 1, 1, 2}));
}

TEST_F(TweenAnimationTest, PausingHoldsThePositionButNotTheDelay) {
    const auto tween = Pause(SetAnimationDelay(SetOnResume(Traced(), Noting("resume")), 0.5f));
    // The delay uses up the first two quarters even while paused; the other two sample the held
    // position.
    EXPECT_EQ(TraceOf(4), "0 0 ");
    Resume(tween);
    EXPECT_EQ(TraceOf(1), "resume 1 ");
}

TEST_F(TweenAnimationTest, OnlyUnscaledTweensRunWhileTimeStands) {
    Time::SetTimeScale(0);
    const auto scaled = Velora::Value01(1, [](float) {});
    // Both tweens are alive while the scale is 0, so the difference lies in the time mode alone.
    SetTimeMode(Traced(), TimeMode::UnScaled);
    EXPECT_EQ(TraceOf(2), "0 1 2 ");
    EXPECT_EQ(scaled->Factor, 0);
}

TEST_F(TweenAnimationTest, PhysicsStepTweensEndOnceThoughMoreStepsFollow) {
    for (const UpdateMode mode : {UpdateMode::PhysicsStep, UpdateMode::WaitForPhysicsStep}) {
        // The trace shows two steps of 0.02 seconds. A quarter holds more steps than that, and the
        // surplus ones must not finish the tween again.
        SetDuration(SetUpdateMode(Traced(), mode), 0.04f);
        EXPECT_EQ(TraceOf(3), "0 2 4 done stop ");
    }
}

TEST_F(TweenAnimationTest, AStopListenerMayPlayItAgainInAnotherMode) {
    const auto tween = SetSelfScale(Traced(), 2);
    // The listener replaces itself before playing again, otherwise each stop would start another
    // run.
    SetOnStop(tween, [=, this] { Play(SetUpdateMode(SetOnStop(tween, Noting("stop")), UpdateMode::LateFrame)); });
    EXPECT_EQ(TraceOf(8), "0 2 4 done 0 2 4 done stop ");
    // The second run belongs to another update mode, so no entry may remain in the frame list.
    EXPECT_TRUE(VeloraManager::Ins()->UpdateList.IsEmpty());
}

TEST_F(TweenAnimationTest, WhatAStartSamplePlaysIsNotLost) {
    bool hasPlayed = false;
    Velora::Value01(1, [&](float) {
        // Samples keep calling this, so the flag lets just the first one start the traced tween,
        // in the middle of a tick.
        if (!std::exchange(hasPlayed, true)) Traced();
    });
    EXPECT_EQ(TraceOf(6), "0 1 2 3 4 done stop ");
}

TEST_F(TweenAnimationTest, WhatAStartSampleStopsIsNeverSampled) {
    Ref<TweenFloat> later;
    Velora::Value01(1, [&](float) {
        if (later) Stop(std::exchange(later, nullptr));
    });
    later = Traced();
    // The later tween is stopped within the tick that would have started it: its listener is told,
    // but no sample of 0 appears.
    EXPECT_EQ(TraceOf(5), "stop ");
    EXPECT_EQ(VeloraPool::ActiveCount(), 0);
}

TEST_F(TweenAnimationTest, AFailureDropsThatAnimationAlone) {
    const auto doomed = NewTransform();
    SetOnStop(Scale(doomed, 2, 1), Noting("never"));
    SetOnUpdate(Velora::Value01(1, [](float) {}), [] { throw Error("listener"); });
    SetUpdateMode(Velora::Value01(1, [](float) {}), UpdateMode::SelfRoutine);
    Velora::Value01(1, [](float) {})->Ease = 77;
    // A null target fails at once in the caller, so it is not among the errors counted below.
    EXPECT_THROW(Scale(nullptr, 2, 1), NullReferenceError);
    Traced();
    Destroy(doomed->GetSceneObject());

    // The four failing tweens are a destroyed target, a throwing listener, a mode this tween
    // cannot run in and an unknown ease. The stop listener of the first stays silent.
    EXPECT_EQ(TraceOf(5), "0 1 2 3 4 done stop ");
    EXPECT_EQ(TakeErrors().size(), 4u);
    EXPECT_EQ(VeloraPool::ActiveCount(), 0);
}

TEST_F(TweenAnimationTest, SequencedTweenersKeepToTheirWindows) {
    const auto part = [](float duration) { return SetDuration(CreateWithoutAnimation<TweenFloat>(), duration); };
    const auto first = Create<TweenFloat>();
    const auto second = SetHoldEnd(part(0.5f), true);
    const auto instant = SetHoldStart(part(0), false);
    // The windows follow one another: 0 to 1, 1 to 1.5, a gap up to 2, the instant one at 2, and
    // the last from 2 to 4.
    Append(Append(AppendInterval(Append(first, second), 0.5f), instant), part(2));
    ASSERT_EQ(first->Animation->Duration, 4);
    instant->SetValue(-1);

    const auto valuesAt = [&](float seconds) {
        // An animation is sampled by its share of the whole, hence the division by the total of 4
        // seconds.
        first->Animation->Sample(seconds / 4);
        return std::array{first->Value(), second->Value(), instant->Value()};
    };
    EXPECT_EQ(valuesAt(0.75f), (std::array{0.75f, 0.0f, -1.0f}));
    // The first tweener does not hold its end, so it still shows 0.75 from the call before; these
    // calls depend on their order.
    EXPECT_EQ(valuesAt(1.25f), (std::array{0.75f, 0.5f, -1.0f}));
    // The second holds its end and reaches 1 although its window was passed over. The instant one
    // takes its end value when its moment comes.
    EXPECT_EQ(valuesAt(2), (std::array{0.75f, 1.0f, 1.0f}));

    // Joining moves the second tweener out of its old animation, which keeps three of its four.
    const auto other = Join(Create<TweenFloat>(), SetDuration(second, 3));
    EXPECT_EQ(other->Animation->Duration, 3);
    EXPECT_EQ(first->Animation->TweenerList.Count(), 3);
}

TEST_F(TweenAnimationTest, StopsByOwnerAndByTarget) {
    const auto a = NewTransform();
    const auto b = NewTransform();
    SetOnStop(Scale(a, 2, 9), Noting("scale"));
    SetOnStop(PositionX(a, 2, 9), Noting("position"));
    // Owner and target differ here, so stopping by target a must leave this one running.
    SetOwner(SetOnStop(Scale(b, 2, 9), Noting("owned")), a);
    SetOnStop(Scale(b, 2, 9), Noting("rest"));
    RunQuarters();

    // Naming the tweener type narrows the stop to that kind; the scale tween on the same target
    // goes on.
    StopWithTarget<Engine::Transform, TweenPositionX>(a);
    EXPECT_EQ(TraceOf(1), "position ");
    StopWithTarget(a);
    EXPECT_EQ(TraceOf(1), "scale ");
    StopWithOwner(a);
    EXPECT_EQ(TraceOf(1), "owned ");
    StopAll();
    EXPECT_EQ(TraceOf(1), "rest ");
}

// The tween is taken by value, so the coroutine's frame keeps its reference while suspended. The
// trace is a plain pointer and has to outlive the routine.
Routine Follow(Ref<TweenFloat> tween, std::string* trace) {
    co_await RoutineExtension::WaitForStart(tween);
    *trace += "started ";
    co_await WaitForDuration(tween, 0.25f);
    *trace += "quarter ";
    co_await WaitForNormalizedDuration(tween, 0.75f);
    *trace += "late ";
    co_await WaitForElapsedLoops(tween, 1);
    *trace += "looped ";
    co_await WaitForComplete(tween);
    *trace += "complete ";
}

TEST_F(TweenAnimationTest, WaitsEndInTheFrameOfTheirTickEvenOnAReusedAnimation) {
    for (int use = 0; use < 2; ++use) {
        // Clearing the loop listener keeps its word out of the trace. The delay and two passes
        // take nine quarters.
        const auto tween = SetOnLoopStart(SetLoopCount(SetAnimationDelay(Traced(), 0.25f), 2), nullptr);
        Spawn<Script>()->StartRoutine(Follow(tween, &Trace));
        // Each word stands next to the sample that fulfilled its wait, and the second use must not
        // find waits already met by the first.
        EXPECT_EQ(TraceOf(10), "started 1 quarter 2 3 late 4 looped 1 2 3 4 end done stop complete ");
    }
}

TEST_F(TweenAnimationTest, WaitsMadeBeforeTheFirstTickSeeTheComingRun) {
    const auto tween = SetLoopCount(SetAnimationDelay(Velora::Value01(1, [](float) {}), 0.5f), 2);
    Spawn<Script>()->StartRoutine(Follow(tween, &Trace));
    EXPECT_EQ(TraceOf(1), "");
    EXPECT_EQ(TraceOf(1), "started ");
    EXPECT_EQ(TraceOf(6), "quarter late looped ");

    // Played again but not yet ticked: the waits must look to the coming run and not to the state
    // the stopped one left.
    Play(Stop(tween));
    EXPECT_TRUE(WaitForStart(tween).KeepWaiting());
    EXPECT_TRUE(WaitForDuration(tween, 0.25f).KeepWaiting());
    EXPECT_TRUE(WaitForElapsedLoops(tween, 1).KeepWaiting());
    // Without a delay, a run counts as started even before its first tick.
    EXPECT_FALSE(WaitForStart(SetAnimationDelay(tween, 0)).KeepWaiting());
}

TEST_F(TweenAnimationTest, TaskWaitsEndWithTheirConditionOrItsError) {
    using namespace std::chrono_literals;
    const auto tween = Traced();
    RunQuarters(3);
    // No frame runs while this waits, so the tween stays at 0.75 seconds and cannot complete.
    EXPECT_EQ(AsyncWaitForComplete(tween).wait_for(20ms), std::future_status::timeout);
    EXPECT_EQ(AsyncWaitForDuration(tween, 0.75f).wait_for(20s), std::future_status::ready);
    // The tweener has no animation to wait for, and the error reaches the caller through the
    // future.
    EXPECT_THROW(AsyncWaitForPlaying(CreateWithoutAnimation<TweenFloat>()).get(), NullReferenceError);
}

}  // namespace
}  // namespace Tavo::Testing
