/*
 * Checks the coroutine waits, the frame queue, delayed calls, step tasks, awaiters and loop
 * helpers by running the engine frame by frame. Many of the tests use frames of a quarter second,
 * so a wait can be counted in frames. Where the order of work matters, actions append letters to
 * Log, and the string then shows what ran, when and how often.
 */
#include <gmock/gmock.h>

#include "engine/scene/Scene.h"
#include "engine/scene/frame/Tasks.h"
#include "framework/runtime/RuntimeTypes.h"
#include "framework/runtime/async/AsyncTask.h"
#include "framework/runtime/async/Delay.h"
#include "framework/runtime/async/EngineThread.h"
#include "framework/runtime/async/YieldBuilder.h"
#include "framework/runtime/samples/AwaterTest.h"
#include "framework/runtime/simplify/RoutineLoop.h"
#include "tests/support/EngineTest.h"

namespace Tavo::Async {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Waiting : public Testing::EngineTest {
protected:
    // One frame passes before each test, so the frame time is already a quarter second when the
    // first routine starts.
    Waiting() { RunFrames(1, 0.25f); }

    Action Note(char letter) {
        return [this, letter] { Log += letter; };
    }

    /// How many frames of a quarter second the routine takes; 20 stands for never.
    int FramesOf(Routine routine) {
        // A routine runs up to its first wait as it is started, so one that has nothing to wait
        // for counts 0 frames.
        const RoutineHandle handle = Delay::Ins()->StartRoutine(std::move(routine));
        int frames = 0;
        for (; handle.IsRunning() && frames < 20; ++frames) RunFrames(1, 0.25f);
        return frames;
    }

    std::string Log;
};

TEST_F(Waiting, WaitsEndInTheirFrame) {
    const auto half = [] { return 0.5f; };
    EXPECT_EQ(FramesOf(YieldBuilder::WaitForSeconds(1)), 4);
    EXPECT_EQ(FramesOf(YieldBuilder::WaitForSeconds(-1)), 1);
    EXPECT_EQ(FramesOf(YieldBuilder::WaitForFrames(0)), 0);
    EXPECT_EQ(FramesOf(YieldBuilder::WaitUntil([] { return true; })), 0);
    EXPECT_EQ(FramesOf(YieldBuilder::WaitForSecondsUserTime(0, half)), 1);
    EXPECT_EQ(FramesOf(AsRoutine(WaitForSecondsUserTime(0, half))), 0);
    // The wait adds whatever the given function returns for each frame, so one second at 0.5 a
    // frame takes two.
    EXPECT_EQ(FramesOf(AsRoutine(WaitForSecondsUserTime(1, half))), 2);
    Time::SetTimeScale(0);
    // With the time scale at zero, scaled time stands still and this wait never ends, while the
    // real-time wait still takes 1 / 0.25 = 4 frames.
    EXPECT_EQ(FramesOf(YieldBuilder::WaitForSeconds(1)), 20);
    EXPECT_EQ(FramesOf(YieldBuilder::WaitForSecondsRealtime(1)), 4);
}

TEST_F(Waiting, InputWaitsTellHoldingFromPressingAndReleasing) {
    Input::QueueKey(KeyCode::Space, true);
    // The queued key arrives with the next frame. From then on it is held, so waiting for the
    // button ends at once, but waiting for a new press does not end.
    EXPECT_EQ(FramesOf(YieldBuilder::WaitForKeyDown("space")), 1);
    EXPECT_EQ(FramesOf(YieldBuilder::WaitForMouseButton(0)), 20);
    EXPECT_EQ(FramesOf(YieldBuilder::WaitForButton("Jump")), 0);
    EXPECT_EQ(FramesOf(YieldBuilder::WaitForButtonDown("Jump")), 20);
    Input::QueueKey(KeyCode::Space, false);
    EXPECT_EQ(FramesOf(YieldBuilder::WaitForKeyUp("space")), 1);
}

TEST_F(Waiting, AWorkersErrorEndsTheWaitAndIsAlwaysReported) {
    const Action fail = [] { throw FormatError("blight"); };
    Delay::Ins()->StartRoutine(RunAfter(YieldBuilder::AsyncTask([] {}), Note('a')));
    const auto failing = Delay::Ins()->StartRoutine(RunAfter(YieldBuilder::AsyncTask(fail), Note('x')));
    // This routine is stopped before its worker's error can reach it, yet the error must still be
    // reported; it is the second "blight" below.
    Delay::Ins()->StartRoutine(YieldBuilder::AsyncTask(fail)).Stop();
    // The workers finish here, so the frame counts that follow do not depend on thread timing.
    Tasks::WaitForAll();
    RunFrames();
    EXPECT_EQ(Log, "");
    RunFrames();
    EXPECT_EQ(Log, "a");
    EXPECT_FALSE(failing.IsRunning());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("blight"), HasSubstr("blight")));
}

TEST_F(Waiting, AfterAnErrorTheRestOfTheBatchRunsFirstAndNothingTwice) {
    EngineThread::Init();
    EngineThread::ExecuteOnFrame(Note('a'));
    EngineThread::ExecuteOnFrame([] { throw FormatError(); });
    EngineThread::ExecuteOnFrame({});
    EngineThread::ExecuteOnFrame([this] { EngineThread::ExecuteOnFrame(Note('c')); });
    EngineThread::ExecuteOnFrame(Note('b'));
    // The throw ends the first frame's work after 'a'. The remaining entries run in the second
    // frame, and 'c', queued during that frame, runs in the third. The fourth shows that nothing
    // is repeated.
    for (const char* expected : {"a", "ab", "abc", "abc"}) {
        RunFrames();
        EXPECT_EQ(Log, expected);
    }
    EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(Waiting, DelayedWorkOutlivesASceneLoadButNotItsOwnHost) {
    RegisterRuntimeTypes();
    Scene::Replace({});
    EngineThread::ExecuteDelay(Note('a'), 0.5f);
    EngineThread::ExecuteWhen(Note('c'), [this] { return Log == "ab"; });
    Delay::Invoke(Note('b'), 1);
    // This call is tied to a script in the current scene, so it goes when the scene is replaced,
    // and 'x' must not show up.
    Delay::Invoke(Note('x'), 1, true, Spawn<Script>());
    RunFrames();
    Scene::Replace({});
    RunSeconds(1.5f);
    EXPECT_EQ(Log, "abc");
}

TEST_F(Waiting, StepsRunInTurnEvenAfterTheirTaskIsGone) {
    bool isReady = false;
    {
        AsyncTask task(Note('!'));
        // The condition is checked after the step: 'a' runs at once, and 'b' waits until isReady
        // is true.
        task.Append(Note('a'), [&] { return isReady; });
        task.Append(Note('b'));
        task.Execute();
        // A second Execute during the run must not start the steps again, which would double the
        // letters.
        task.Execute();
        EXPECT_TRUE(task.IsExecute() && !task.IsFinish());
    }
    RunFrames(2);
    EXPECT_EQ(Log, "a");
    isReady = true;
    RunFrames();
    EXPECT_EQ(Log, "ab!");
}

// The awaiter is taken by reference and must live until the function resumes. The results are
// shared, so a suspended function holds a count on them.
AsyncFunction Collect(AwaiterOf<int>& awaiter, Shared<List<int>> results) {
    const int result = co_await awaiter;
    results->Add(result);
}

TEST_F(Waiting, AnAwaiterResumesOnceWithItsResultAndFreesAnAbandonedFunction) {
    const auto results = MakeShared<List<int>>();
    {
        AwaiterOf<int> completed, abandoned;
        Collect(completed, results);
        Collect(abandoned, results);
        completed.Complete(3);
        // Nobody is waiting by now, so the 4 is kept, and the later Collect takes it without
        // suspending.
        completed.Complete(4);
        Collect(completed, results);
    }
    EXPECT_THAT(*results, ElementsAre(3, 4));
    // A count of one shows that the abandoned function was freed with its awaiter and gave up its
    // share of the list.
    EXPECT_EQ(results.Pointer().use_count(), 1);

    Spawn<Sample::AwaterTest>();
    RunSeconds(5.1f);
    EXPECT_THAT(LogLines, ElementsAre("Start 1", "Start 2", "Start 3", "Start 4", "End 1", "End 2", "End 3 - result:3",
                                      "End 4 - result:4"));
}

TEST_F(Waiting, LoopsTakeOneTurnToAFrame) {
    namespace RoutineLoop = Simplify::RoutineLoop;
    const auto index = [this](int i) { Log += std::to_string(i); };
    EXPECT_EQ(FramesOf(RoutineLoop::For(0, index)), 0);
    EXPECT_EQ(FramesOf(RoutineLoop::For(1, 9, 3, index)), 3);
    // The inner loop runs through within a single turn, so four calls take only two frames.
    EXPECT_EQ(FramesOf(RoutineLoop::For(2, [&](int i, int j) { index(2 * i + j); })), 2);
    EXPECT_EQ(FramesOf(RoutineLoop::Do([] { return false; }, index)), 1);
    // Two turns, each followed by a wait of half a second, make 2 * 2 frames.
    EXPECT_EQ(FramesOf(RoutineLoop::While([](int i) { return i < 2; }, Note('w'), WaitForSeconds(0.5f))), 4);
    EXPECT_EQ(Log, "147"
                   "0123"
                   "0"
                   "ww");
}

}  // namespace
}  // namespace Tavo::Async
