/*
 * Feeds work from several threads into the event system, the main thread queues and a singleton,
 * while the test thread runs frames. The fixture's Feed drives all three tests. In the first two,
 * the queued work ends in Receive, which checks the thread and the order, and the final counts
 * show that nothing was lost.
 */
#include <atomic>
#include <thread>

#include <gmock/gmock.h>

#include "framework/runtime/async/EngineThread.h"
#include "framework/runtime/async/YieldBuilder.h"
#include "framework/runtime/events/Sirrel.h"
#include "framework/runtime/singleton/Singleton.h"
#include "tests/support/EngineTest.h"

namespace Tavo {
namespace {

using Async::EngineThread;
namespace Sirrel = Events::Sirrel;

constexpr int Feeders = 4;
constexpr int ItemsEach = 500;

class Threads : public Testing::EngineTest {
protected:
    /// Has each of several threads feed its items in order, while this one runs frames and does `meanwhile`.
    void Feed(
        const std::function<void(int feeder, int item)>& feed, const Action& meanwhile = [] {}) {
        std::atomic<int> busy = Feeders;
        std::vector<std::jthread> threads;
        for (int feeder = 0; feeder < Feeders; ++feeder) {
            // The feeder is captured by value, because the loop changes the variable while the
            // thread is already running.
            threads.emplace_back([&, feeder] {
                for (int item = 0; item < ItemsEach; ++item) feed(feeder, item);
                --busy;
            });
        }
        do {
            meanwhile();
            RunFrames();
        } while (busy > 0);
        // The last items may have been queued after the final frame of the loop, so further frames
        // deliver them before the caller checks its counts.
        RunFrames(3);
    }

    void Receive(int feeder, int item) {
        EXPECT_EQ(std::this_thread::get_id(), MainThread);
        // Each feeder's items must come as 0, 1, 2 and so on, so a lost, repeated or swapped item
        // fails here. The counters need no lock as long as everything arrives on the main thread.
        EXPECT_EQ(item, Received[feeder]++);
    }

    const std::thread::id MainThread = std::this_thread::get_id();
    std::array<int, Feeders> Received{};
};

TEST_F(Threads, QueuedDispatchesArriveOnceAndInOrderWhileHandlersComeAndGo) {
    Events::EventManager::Init();
    Sirrel::Listen("fed", [this](Arguments args) { Receive(args[0].As<int>(), args[1].As<int>()); });
    const Action passing = [] {};
    Feed(
        [](int feeder, int item) {
            Sirrel::DispatchSafe("fed", feeder, item);
            // A new name for each item makes the set of groups grow while the main thread
            // dispatches. The int below uses another type of key.
            Sirrel::DispatchSafe(fmt::format("new group {} {}", feeder, item));
            Sirrel::DispatchSafe(item);
        },
        [&] {
            Sirrel::Remove("fed", passing);
            Sirrel::Listen("fed", passing, {}, 1);
            Sirrel::Dispatch("other");
            Events::EventManager::GetDispatcher<std::string>().RemoveAllListener(Spawn<Script>());
        });
    EXPECT_THAT(Received, testing::Each(ItemsEach));
}

TEST_F(Threads, EachQueueOfTheMainThreadKeepsItsFeedersOrder) {
    EngineThread::Init();
    Feed([this](int feeder, int item) {
        // The action runs after this call has returned, so it needs its own copies of both
        // numbers.
        const Action receive = [=, this] { Receive(feeder, item); };
        if (feeder == 0) EngineThread::ExecuteOnFrame(receive);
        if (feeder == 1) EngineThread::ExecuteOnLateFrame(receive);
        if (feeder == 2) EngineThread::ExecuteOnPhysicsStep(receive);
        if (feeder == 3) EngineThread::ExecuteWhen(receive, {});
    });
    EXPECT_THAT(Received, testing::Each(ItemsEach));
}

class Counted : public Singleton::SingletonOf<Counted> {
public:
    static inline int Made = 0;

private:
    friend Tavo::Singleton::SingletonManager;
    Counted() { ++Made; }
};

TEST_F(Threads, ASingletonIsMadeOnce) {
    // All 2000 calls dispose of the instance as well, and even so the constructor may run just
    // once.
    Feed([](int, int) { Counted::Ins().Dispose(); });
    EXPECT_EQ(Counted::Made, 1);
}

}  // namespace
}  // namespace Tavo
