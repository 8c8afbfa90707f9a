/*
 * Runs a counted or conditional loop one turn at a time and suspends after each turn, the last one
 * included. The shorter For overloads and Do only prepare arguments for the first For and for
 * While, which are the coroutines. Those take their parameters by value, since they must live on
 * across each wait.
 */
#pragma once

#include "engine/scene/routines/Routine.h"
#include "framework/runtime/simplify/Loop.h"

/// The loops of Loop as routines. After each turn they await a fresh copy of `returnValue`, by default the next frame.
namespace Tavo::Simplify::RoutineLoop {

template <Loop::LoopAction TAction, class TWait = NextFrame>
Routine For(Loop::Indices indices, TAction action, TWait returnValue = {}) {
    for (std::int64_t i = indices.From; i <= indices.To; i += indices.Step) {
        // An action of two indices gets a whole row before the wait: with a count of 3, three
        // calls a turn and nine in all.
        indices.Run(action, i);
        TWait wait = returnValue;
        co_await wait;
    }
}

template <class TWait = NextFrame>
Routine For(int count, Loop::LoopAction auto action, TWait returnValue = {}) {
    return RoutineLoop::For(Loop::Indices(0, count - 1LL), std::move(action), std::move(returnValue));
}

template <class TWait = NextFrame>
Routine For(int from, int to, Loop::LoopAction auto action, TWait returnValue = {}) {
    return RoutineLoop::For(Loop::Indices(from, to), std::move(action), std::move(returnValue));
}

template <class TWait = NextFrame>
Routine For(int from, int to, int step, Loop::LoopAction auto action, TWait returnValue = {}) {
    // Indices is built before the coroutine exists, so a bad step throws from this call and not
    // from a later resume.
    return RoutineLoop::For(Loop::Indices(from, to, step), std::move(action), std::move(returnValue));
}

template <class TCondition, class TAction, class TWait = NextFrame>
Routine While(TCondition condition, TAction action, TWait returnValue = {}) {
    for (int i = 0; Loop::CallWithIndex(condition, i); ++i) {
        Loop::CallWithIndex(action, i);
        TWait wait = returnValue;
        co_await wait;
    }
}

template <class TWait = NextFrame>
Routine Do(auto condition, auto action, TWait returnValue = {}) {
    // The condition is captured by copy because the lambda outlives this call.
    return While([condition](int i) mutable { return i == 0 || Loop::CallWithIndex(condition, i); }, std::move(action),
                 std::move(returnValue));
}

}  // namespace Tavo::Simplify::RoutineLoop
