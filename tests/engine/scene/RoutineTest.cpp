/*
 * Checks in which frames a script's routines run, and how they wait, nest, stop and fail. The
 * bodies in Runner push the current frame count to Frames; a test starts one on Host, steps the
 * engine with RunFrames and compares the list. StartRoutine runs a body up to its first wait
 * before it returns, so a routine started by the test itself, ahead of the first frame, notes
 * frame 0.
 */
#include "engine/scene/Script.h"
#include "tests/support/EngineTest.h"

using namespace Tavo;
using testing::ElementsAre;

namespace {

/// Notes the frames in which its routines run.
struct Runner : Script {
    std::vector<int> Frames;
    RoutineHandle Handle;
    bool StartsInFrameStep = false;

    void Note() { Frames.push_back(Time::FrameCount()); }
    void OnFrame() override {
        // Reading the flag also clears it, so later frames don't start a second routine.
        if (std::exchange(StartsInFrameStep, false)) StartRoutine(EachFrame());
    }

    Routine EachFrame() {
        for (;;) {
            Note();
            co_await NextFrame();
        }
    }
    Routine Frames2() {
        co_await NextFrame();
        co_await NextFrame();
    }
    Routine Nothing() { co_return; }
    Routine Outer() {
        // Nothing ends without waiting, so all 200000 rounds must pass within one step, without
        // the stack growing from round to round.
        for (int i = 0; i < 200000; ++i) co_await Nothing();
        Note();
        co_await Frames2();
        Note();
        co_await StartRoutine(Frames2());
        Note();
    }
    template <class TWait>
    Routine Twice(TWait wait) {
        for (int i = 0; i < 2; ++i) {
            co_await wait;
            Note();
        }
    }
    // The unnamed argument lives as long as the coroutine's own state, so its use count shows when
    // that state is dropped.
    Routine StopsItself(std::shared_ptr<int>) {
        co_await NextFrame();
        // The stop doesn't cut the body off here: the Note below still runs, but the wait after it
        // never returns.
        StopRoutine(Handle);
        Note();
        co_await NextFrame();
        Note();
    }
    Routine Fails() {
        co_await NextFrame();
        throw FormatError("inner");
    }
    Routine AwaitsFailure() {
        co_await Fails();
        Note();
    }

    static void Describe(TypeBuilder<Runner>& type) { type.Base<Script>().Method("EachFrame", &Runner::EachFrame); }
};

struct Routines : Testing::EngineTest {
    Ref<Runner> Host = Spawn<Runner>();
};

}  // namespace

TEST_F(Routines, FirstStepRunsInTheCallAndTheNextNeverInTheSameFrame) {
    Host->StartsInFrameStep = true;
    RunFrames(3);
    EXPECT_THAT(Host->Frames, ElementsAre(1, 2, 3));
}

TEST_F(Routines, ParentGoesOnInTheStepInWhichItsChildEnds) {
    Host->StartRoutine(Host->Outer());
    RunFrames(6);
    // The first Note comes in the call, at 0. Frames2 waits twice, which gives 2; started as a
    // routine of its own it takes its first step at once, still in frame 2, and ends in 4.
    EXPECT_THAT(Host->Frames, ElementsAre(0, 2, 4));
}

TEST_F(Routines, TimedWaitsFollowTheirOwnClockAndLastAtLeastAFrame) {
    const auto framesOf = [&](auto wait) {
        const int start = Time::FrameCount();
        Host->StartRoutine(Host->Twice(wait));
        RunFrames(10, 0.25f);
        // The frame count runs on from one call to the next, so frames are made relative to this
        // start.
        for (int& frame : Host->Frames) frame -= start;
        return std::exchange(Host->Frames, {});
    };
    Time::SetTimeScale(0.5f);
    // At half speed a frame of 0.25 s adds 0.125 s of scaled time, so 0.5 s takes 4 frames; the
    // realtime wait below needs 2.
    EXPECT_THAT(framesOf(WaitForSeconds(0.5f)), ElementsAre(4, 8));
    EXPECT_THAT(framesOf(WaitForSecondsRealtime(0.5f)), ElementsAre(2, 4));
    EXPECT_THAT(framesOf(WaitForSeconds(0)), ElementsAre(1, 2));
    EXPECT_THAT(framesOf(WaitForEndOfFrame()), ElementsAre(1, 2));
}

TEST_F(Routines, EndWithDeactivationButNotWithDisabling) {
    Host->StartRoutine(Host->EachFrame());
    Host->SetEnabled(false);
    RunFrames();
    Host->GetSceneObject()->SetActive(false);
    // An inactive object refuses the start with an empty handle, and activating it again doesn't
    // revive the earlier routine.
    EXPECT_FALSE(Host->StartRoutine(Host->EachFrame()));
    Host->GetSceneObject()->SetActive(true);
    RunFrames();
    EXPECT_THAT(Host->Frames, ElementsAre(0, 1));
}

TEST_F(Routines, StoppingARunningOneTakesEffectAtItsNextWaitAndDropsItsArguments) {
    const auto argument = std::make_shared<int>();
    Host->Handle = Host->StartRoutine(Host->StopsItself(argument));
    RunFrames(3);
    EXPECT_THAT(Host->Frames, ElementsAre(1));
    EXPECT_EQ(argument.use_count(), 1);
}

TEST_F(Routines, StartAndStopByName) {
    Host->StartRoutine("EachFrame");
    RunFrames();
    Host->StopRoutine("EachFrame");
    RunFrames();
    EXPECT_THAT(Host->Frames, ElementsAre(0, 1));
    EXPECT_THROW(Host->StartRoutine("Missing"), ArgumentError);
}

TEST_F(Routines, AnErrorEndsTheWholeChainAndIsLoggedOnce) {
    const RoutineHandle handle = Host->StartRoutine(Host->AwaitsFailure());
    RunFrames(3);
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_THAT(Host->Frames, testing::IsEmpty());
    EXPECT_THAT(TakeErrors(), ElementsAre("Object (Runner): FormatError: inner"));
}
