/*
 * Runs work on other threads and brings its outcome back to the main one. Two lists under one lock
 * carry this: the futures of running work, and the actions that wait for the main thread. A
 * finished task posts its completion, which the next RunPosted carries out.
 */
#include "engine/scene/frame/Tasks.h"

#include <atomic>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/base/Logger.h"

namespace Tavo::inline Engine::Tasks {
namespace {

const std::thread::id mainThread = std::this_thread::get_id();
std::atomic<bool> isStopping = false;

std::mutex lock;
std::vector<std::function<void()>> posted;
std::vector<std::future<void>> running;

template <class T>
std::vector<T> Take(std::vector<T>& items) {
    // The items leave the list under the lock but are used and destroyed outside it. Actions may
    // therefore post more, and waiting for a future cannot block a task that needs the lock to
    // post its completion.
    const std::lock_guard guard(lock);
    return std::exchange(items, {});
}

}  // namespace

void Run(std::function<void()> work, std::function<void(std::exception_ptr)> done) {
    auto task = std::async(std::launch::async, [work = std::move(work), done = std::move(done)]() mutable {
        std::exception_ptr error;
        try {
            work();
        } catch (const std::exception&) {
            error = std::current_exception();
        }
        // What the work captured belongs to the main thread, so it is handed back to be released there.
        Post([work = std::move(work), done = std::move(done), error = std::move(error)] {
            if (done)
                done(error);
            else if (error)
                std::rethrow_exception(error);
        });
    });

    const std::lock_guard guard(lock);
    // Only finished futures are dropped here, since dropping another would wait for its work with
    // the lock held. The new one is kept for the same reason: destroying it would make the caller
    // wait.
    std::erase_if(running, [](const std::future<void>& other) {
        return other.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
    running.push_back(std::move(task));
}

void Post(std::function<void()> action) {
    const std::lock_guard guard(lock);
    posted.push_back(std::move(action));
}

bool IsMainThread() { return std::this_thread::get_id() == mainThread; }

bool IsStopping() { return isStopping; }

void WaitForAll() {
    // Dropping a future waits for its work, which may have started more.
    while (!Take(running).empty()) continue;
}

void RunPosted() {
    // What an action posts goes into the emptied list and waits for the next call.
    for (const auto& action : Take(posted)) {
        try {
            action();
        } catch (const std::exception& error) {
            Logger::Exception(error, "A background task");
        }
    }
}

void Stop() {
    // Set before waiting, so that work which polls IsStopping can end. Completions posted by then
    // are dropped without being called.
    isStopping = true;
    WaitForAll();
    Take(posted);
}

}  // namespace Tavo::inline Engine::Tasks
