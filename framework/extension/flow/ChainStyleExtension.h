#pragma once

#include <functional>
#include <optional>

#include "framework/extension/collections/Sequence.h"

/// Control flow written as calls on a value. Each returns its target, and each callback may take the target or not.
namespace Tavo::Extension::inline ChainStyleExtension {

decltype(auto) CallOnTarget(auto& function, auto& target) {
    if constexpr (std::invocable<decltype(function), decltype(target)>)
        return CallChecked(function, target);
    else
        return CallChecked(function);
}

template <class T>
T Do(T&& target, auto&&... actions) {
    (CallOnTarget(actions, target), ...);
    return std::forward<T>(target);
}

template <class T>
T If(T&& target, auto predicate, auto successAction, auto failAction) {
    if (CallOnTarget(predicate, target))
        CallOnTarget(successAction, target);
    else
        CallOnTarget(failAction, target);
    return std::forward<T>(target);
}

/// Its one parameter is a bool, and not merely something that a bool converts to.
template <class TAction>
concept TakesAnswer = requires(TAction action) {
    { std::function(action) } -> std::same_as<std::function<void(bool)>>;
};

/// An action that takes exactly a bool, or the target and a bool, runs either way and is given the answer.
template <class T, class TAction>
T If(T&& target, auto predicate, TAction action) {
    const bool holds = CallOnTarget(predicate, target);
    if constexpr (std::invocable<TAction&, T&, bool>)
        CallChecked(action, target, holds);
    else if constexpr (TakesAnswer<TAction>)
        CallChecked(action, holds);
    else if (holds)
        CallOnTarget(action, target);
    return std::forward<T>(target);
}

template <class T>
T While(T&& target, auto predicate, auto... actions) {
    while (CallOnTarget(predicate, target)) ChainStyleExtension::Do(target, actions...);
    return std::forward<T>(target);
}

template <class T>
T DoWhile(T&& target, auto predicate, auto... actions) {
    do {
        ChainStyleExtension::Do(target, actions...);
    } while (CallOnTarget(predicate, target));
    return std::forward<T>(target);
}

/// Stops before `to`. The action takes the index, or the index and the target. Throws ArgumentError for a step that
/// would never get there.
template <class T, class TAction>
T For(T&& target, int from, int to, int step, TAction action) {
    if (step <= 0 && from < to) throw ArgumentError("The step of a loop must be above 0.");
    for (long long i = from; i < to; i += step) {
        if constexpr (std::invocable<TAction&, int, T&>)
            CallChecked(action, static_cast<int>(i), target);
        else
            CallChecked(action, static_cast<int>(i));
    }
    return std::forward<T>(target);
}

template <class T>
T For(T&& target, int from, int to, auto action) {
    return For(std::forward<T>(target), from, to, 1, action);
}

template <class T>
T For(T&& target, int count, auto action) {
    return For(std::forward<T>(target), 0, count, 1, action);
}

template <class TCase, class TOther>
struct SwitchCase {
    TCase Value;
    std::function<void(const TOther&)> Action;
};

/// A switch is live until a case matches and breaks; the rest of the chain is then handed none.
template <class TCase, class TOther>
using LiveSwitch = std::optional<SwitchCase<TCase, TOther>>;

/// `Default(Case(Switch<Sound>(size, play), 1, small), large)`
template <class TOther, class TCase>
LiveSwitch<TCase, TOther> Switch(TCase value, auto action) {
    return SwitchCase<TCase, TOther>{std::move(value), std::move(action)};
}

template <class TOther>
auto Switch(const auto& input, auto selector, auto action) {
    return Switch<TOther>(CallChecked(selector, input), std::move(action));
}

/// `option` is a value to equal, or a predicate on the switch's value.
template <class TCase, class TOther, class TOption>
LiveSwitch<TCase, TOther> Case(LiveSwitch<TCase, TOther> switchCase, TOption option,
                               const std::type_identity_t<TOther>& other, bool bBreak = true) {
    if (!switchCase) return switchCase;
    if constexpr (std::predicate<TOption&, const TCase&>) {
        if (!CallChecked(option, switchCase->Value)) return switchCase;
    } else {
        if (switchCase->Value != option) return switchCase;
    }
    CallChecked(switchCase->Action, other);
    if (bBreak) switchCase.reset();
    return switchCase;
}

template <class TCase, class TOther>
LiveSwitch<TCase, TOther> Default(LiveSwitch<TCase, TOther> switchCase, const std::type_identity_t<TOther>& other) {
    return Case(std::move(switchCase), AcceptAll{}, other, false);
}

}  // namespace Tavo::Extension::inline ChainStyleExtension
