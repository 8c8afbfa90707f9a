/*
 * Checks in which frame scheduled actions run, by advancing the engine in fixed steps and
 * recording frame numbers. Frame 0 means that the action ran during the scheduling call itself. A
 * schedule may end by its own rule, by its handle or by an error. The last part shows that waiting
 * for seconds also works in coroutines the engine did not start.
 */
#include "framework/extension/scene/ScriptExtension.h"

#include "framework/extension/flow/AwaiterExtension.h"
#include "tests/support/EngineTest.h"

namespace Tavo::Extension {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class TimedWork : public Testing::EngineTest {
protected:
    // An eighth of a second is exact in binary, so sums of steps hit limits such as 0.5 precisely,
    // after 4 frames.
    static constexpr float Step = 0.125f;

    TimedWork() { RunFrames(1, Step); }

    /// The frames, counted from the call, in which the scheduled action runs during the next ten.
    List<int> FramesOf(const std::function<RoutineHandle(Action)>& schedule) {
        List<int> frames;
        // Must be set before scheduling, because the action and the conditions from From may
        // already read it during the call.
        _start = Time::FrameCount();
        const RoutineHandle routine = schedule([&] { frames.Add(Time::FrameCount() - _start); });
        RunFrames(10, Step);
        // Endless schedules would otherwise go on running and add to a list that no longer exists.
        routine.Stop();
        return frames;
    }

    RoutineCondition From(int frame) {
        return [this, frame] { return Time::FrameCount() - _start >= frame; };
    }

    Ref<Script> Host = Spawn<Script>();

private:
    int _start = 0;
};

TEST_F(TimedWork, RunsInTheRightFrames) {
    // A missing condition means "now" for ExecuteWhen but "already over" for ExecuteUntil. End
    // conditions are tested before the action, so From(2) allows frames 0 and 1. A negative delay
    // still waits one frame. In the last row 0.1875 is one and a half frames: time left over is
    // carried on, so frame 2 follows frame 1, where a fresh wait would end in frame 3. Nothing
    // runs once 0.5 seconds have passed.
    const std::pair<std::function<RoutineHandle(Action)>, List<int>> cases[] = {
        {[&](Action run) { return ExecuteDelay(Host, run, 0.5f); }, {4}},
        {[&](Action run) { return ExecuteDelay(Host, run, -1); }, {1}},
        {[&](Action run) { return ExecuteWhen(Host, run, nullptr); }, {0}},
        {[&](Action run) { return ExecuteWhen(Host, run, From(3)); }, {3}},
        {[&](Action run) { return ExecuteNextFrame(Host, run); }, {1}},
        {[&](Action run) { return ExecuteAfterFrames(Host, run, 0); }, {0}},
        {[&](Action run) { return ExecuteEndOfFrame(Host, run); }, {1}},
        {[&](Action run) { return ExecuteWhenPhysicsStep(Host, run); }, {1}},
        {[&](Action run) { return ExecuteUntil(Host, run, nullptr); }, {}},
        {[&](Action run) { return ExecuteCount(Host, run, 3); }, {0, 1, 2}},
        {[&](Action run) { return ExecuteCountUntil(Host, run, 5, From(2)); }, {0, 1}},
        {[&](Action run) { return ExecuteIfUntil(Host, run, From(2), From(4)); }, {2, 3}},
        {[&](Action run) { return ExecuteInterval(Host, run, 0.5f); }, {0, 4, 8}},
        {[&](Action run) { return ExecuteIntervalCount(Host, run, 3, 0); }, {0, 1, 2}},
        {[&](Action run) { return ExecuteIntervalUntil(Host, run, 0.25f, From(5)); }, {0, 2, 4}},
        {[&](Action run) { return ExecuteInterval(Host, run, 0.1875f, 0.5f); }, {1, 2, 4}},
    };
    for (int row = 0; const auto& [schedule, frames] : cases) EXPECT_EQ(FramesOf(schedule), frames) << "row " << row++;
}

TEST_F(TimedWork, OnlyRealTimePassesWhileTheGameIsPaused) {
    Time::SetTimeScale(0);
    // Lets a frame pass under the new time scale before anything is measured.
    RunFrames(1, Step);
    EXPECT_THAT(FramesOf([&](Action run) { return ExecuteDelay(Host, run, 0.25f); }), IsEmpty());
    // False selects real time, which goes on while game time stands still: 0.25 / 0.125 is 2
    // frames.
    EXPECT_THAT(FramesOf([&](Action run) { return ExecuteDelay(Host, run, 0.25f, false); }), ElementsAre(2));
}

TEST_F(TimedWork, EndsWithItsHandleOrItsFirstError) {
    ExecuteDelay(
        Host, [] { ADD_FAILURE(); }, 0)
        .Stop();
    // An interval of 0 would run in every frame, so one error after three frames shows that the
    // first failure ended the schedule.
    ExecuteInterval(Host, nullptr, 0);
    RunFrames(3);
    EXPECT_EQ(TakeErrors().size(), 1);
    EXPECT_THROW(ExecuteNextFrame(nullptr, [] {}), NullReferenceError);
}

// The smallest possible coroutine type: it starts at once, frees itself when it ends and offers no
// handle, so nothing in the engine drives or stops it. An exception inside ends the program.
struct Detached {
    struct promise_type {
        Detached get_return_object() { return {}; }
        std::suspend_never initial_suspend() { return {}; }
        std::suspend_never final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
};

template <class TCoroutine>
TCoroutine AfterAThirdOfASecond(Action action) {
    co_await GetAwaiter(1.0f / 3);
    action();
}

TEST_F(TimedWork, AnyCoroutineCanAwaitSeconds) {
    // A third of a second is 2.67 steps, so the wait ends in frame 3.
    EXPECT_THAT(FramesOf([&](Action run) { return StartRoutineSync(Host, AfterAThirdOfASecond<Routine>(run)); }),
                ElementsAre(3));
    // The coroutine gives no handle, so an empty one is returned for FramesOf to stop.
    EXPECT_THAT(FramesOf([&](Action run) { return AfterAThirdOfASecond<Detached>(run), RoutineHandle(); }),
                ElementsAre(3));
}

}  // namespace
}  // namespace Tavo::Extension
