/*
 * Runs routines as coroutines that wait in one queue for each place in the frame. Awaiting
 * something records in the run which queue to join and what to test; once the coroutine is
 * suspended, Resume puts the run into that queue. ResumeAll later goes through the queue and
 * resumes the runs that are due. A nested routine shares its parent's run, which keeps track of
 * the innermost frame.
 */
#include "engine/scene/routines/RoutineRun.h"

#include <array>
#include <vector>

#include "engine/scene/Script.h"

namespace Tavo::inline Engine {
namespace {

// Weak, so a queue does not keep a run alive; ResumeAll passes over those that are gone.
std::array<std::vector<std::weak_ptr<RoutineRun>>, 3> queues;

auto& QueueOf(RoutineQueue queue) { return queues[static_cast<int>(queue)]; }

}  // namespace

RoutineRun::RoutineRun(Script& owner, Routine routine, std::string_view name)
    : _owner(owner), _routine(std::move(routine)), _name(name), _current(_routine->_frame) {
    if (!_current) ThrowNullReference();
    _routine->_frame.promise()._run = this;
}

void RoutineRun::Resume() {
    // Nested routines hand over through this loop rather than call each other, so the stack does not grow with them.
    _isExecuting = true;
    do {
        // Set again during the resume if a nested routine begins or ends, which means another
        // frame is to be resumed at once.
        _goesOn = false;
        _current.resume();
    } while (_goesOn && !_isOver);
    _isExecuting = false;

    // Only the outermost error is looked at, because a nested one is thrown again inside its
    // parent.
    if (const auto error = _routine->_frame.promise()._error) _owner.Guarded([&] { std::rethrow_exception(error); });
    // A stop during execution could not destroy the frames, so Stop is called again now that
    // nothing executes. The first test must come first, since a stopped run may have no routine
    // left.
    if (_isOver || _routine->_frame.done())
        Stop();
    else
        QueueOf(_queue).push_back(weak_from_this());
}

void RoutineRun::Stop() {
    // Holds the run until the end of the call, as the owner's list may have had the last
    // reference.
    const auto self = shared_from_this();
    if (!std::exchange(_isOver, true)) std::erase(_owner._routines, self);
    // Destroying the frames runs the destructors of their locals, which may well stop this routine again.
    if (!_isExecuting) std::exchange(_routine, std::nullopt);
}

bool RoutineRun::IsDue() {
    // A routine that began to wait in frame 7, say during OnFrame, would otherwise go on when the
    // queue is run later in frame 7.
    if (_queue == RoutineQueue::Frame && _waitFrame == Time::FrameCount()) return false;
    if (!_test) return true;
    bool keepsWaiting = true;
    // The test may stop its own routine. This flag keeps the frames, and the test that may live in
    // them, until it has returned.
    _isExecuting = true;
    const bool isSound = _owner.Guarded([&] { keepsWaiting = _test->KeepWaiting(); });
    _isExecuting = false;
    if (!isSound || _isOver) Stop();
    return !keepsWaiting && !_isOver;
}

void RoutineRun::ResumeAll(RoutineQueue queue) {
    auto& waiting = QueueOf(queue);
    // Runs that queue up meanwhile land beyond this count and wait for the next call. Those not
    // yet due are appended too, so erasing the first entries loses none.
    const auto count = static_cast<std::ptrdiff_t>(waiting.size());
    for (std::ptrdiff_t i = 0; i < count; ++i) {
        const auto run = waiting[i].lock();
        if (!run || run->_isOver) continue;
        run->IsDue() ? run->Resume() : waiting.push_back(run);
    }
    waiting.erase(waiting.begin(), waiting.begin() + count);
}

std::suspend_always Routine::promise_type::Wait(RoutineQueue queue, CustomWait* test) {
    _run->_queue = queue;
    // Without a test this clears the one from an earlier wait.
    _run->_test = test;
    _run->_waitFrame = Time::FrameCount();
    return {};
}

void Routine::promise_type::Nested::await_suspend(std::coroutine_handle<promise_type> parent) const {
    if (!Child._frame) ThrowNullReference();
    promise_type& child = Child._frame.promise();
    child._parent = parent;
    child._run = parent.promise()._run;
    child._run->_current = Child._frame;
    // Nothing is resumed here: the loop in Resume starts the child once the parent is suspended.
    child._run->_goesOn = true;
}

void Routine::promise_type::Nested::await_resume() const {
    // The child is suspended at its end, not destroyed, so its error can still be read here.
    if (const auto& error = Child._frame.promise()._error) std::rethrow_exception(error);
}

void Routine::promise_type::Ending::await_suspend(std::coroutine_handle<promise_type> self) const noexcept {
    const promise_type& promise = self.promise();
    // The outermost routine has no parent, so the loop in Resume ends and finds the frame done.
    if (!promise._parent) return;
    promise._run->_current = promise._parent;
    promise._run->_goesOn = true;
}

bool RoutineHandle::IsRunning() const {
    const auto run = _run.lock();
    return run && !run->IsOver();
}

void RoutineHandle::Stop() const {
    if (const auto run = _run.lock()) run->Stop();
}

}  // namespace Tavo::inline Engine
