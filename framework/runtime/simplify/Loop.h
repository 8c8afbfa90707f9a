#pragma once

#include <cstdint>

#include "framework/extension/collections/Sequence.h"

/// Loops as calls. An action or a condition may take the index or nothing, and the action of a `For` also two indices,
/// for a square.
namespace Tavo::Simplify::Loop {

template <class TAction>
concept LoopAction = std::invocable<TAction&> || std::invocable<TAction&, int> || std::invocable<TAction&, int, int>;

/// Passes the index only to a callback that takes it.
decltype(auto) CallWithIndex(auto& callback, int index) {
    if constexpr (std::invocable<decltype(callback), int>)
        return Extension::CallChecked(callback, index);
    else
        return Extension::CallChecked(callback);
}

/// The indices of a counted loop, both ends included. It counts in 64 bits, so it can end at the largest int.
struct Indices {
    std::int64_t From, To, Step;

    /// Throws ArgumentError for a step that would never get there.
    Indices(std::int64_t from, std::int64_t to, std::int64_t step = 1) : From(from), To(to), Step(step) {
        if (step <= 0 && from <= to) throw ArgumentError("The step of a loop must be above 0.");
    }

    /// One turn of the loop: for an action of two indices, a whole row.
    void Run(auto& action, std::int64_t i) const {
        if constexpr (std::invocable<decltype(action), int, int>) {
            for (std::int64_t j = From; j <= To; j += Step)
                Extension::CallChecked(action, static_cast<int>(i), static_cast<int>(j));
        } else {
            CallWithIndex(action, static_cast<int>(i));
        }
    }
};

void For(const Indices& indices, LoopAction auto action) {
    for (std::int64_t i = indices.From; i <= indices.To; i += indices.Step) indices.Run(action, i);
}

/// From 0 to `count` - 1.
void For(int count, LoopAction auto action) { For(Indices(0, count - 1LL), std::move(action)); }
/// Includes `to`.
void For(int from, int to, LoopAction auto action) { For(Indices(from, to), std::move(action)); }
void For(int from, int to, int step, LoopAction auto action) { For(Indices(from, to, step), std::move(action)); }

void While(auto condition, auto action) {
    for (int i = 0; CallWithIndex(condition, i); ++i) CallWithIndex(action, i);
}

/// Runs at least once, so the condition first sees 1.
void Do(auto condition, auto action) {
    While([&](int i) { return i == 0 || CallWithIndex(condition, i); }, std::move(action));
}

void Foreach(auto action, Extension::Sequence auto&&... sources) {
    [[maybe_unused]] const auto walk = [&](auto& source) {
        for (auto&& item : source) Extension::CallChecked(action, item);
    };
    (walk(sources), ...);
}

}  // namespace Tavo::Simplify::Loop
