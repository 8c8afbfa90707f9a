/*
 * Combines a bool with a second condition, given as a value or as a predicate with its arguments.
 * The value forms need both operands worked out beforehand, while the predicate forms can skip the
 * second. Or and OrNot reuse And and AndNot for the undecided case, which keeps the handling of a
 * missing predicate in those two.
 */
#pragma once

#include <string>

#include "framework/extension/collections/Sequence.h"

namespace Tavo::Extension::inline BooleanExtensions {

inline std::string ToYesNoString(bool boolean) { return boolean ? "Yes" : "No"; }
constexpr int ToBinaryNumber(bool boolean) { return boolean ? 1 : 0; }

constexpr bool And(bool boolean, bool other) { return boolean && other; }
constexpr bool Or(bool boolean, bool other) { return boolean || other; }
constexpr bool AndNot(bool boolean, bool other) { return boolean && !other; }
constexpr bool OrNot(bool boolean, bool other) { return boolean || !other; }

// A predicate is asked only when `boolean` leaves the result open. A missing one never makes the result true.

template <class... T, std::predicate<T...> TPredicate>
bool And(bool boolean, TPredicate other, T&&... values) {
    return boolean && !IsNullReference(other) && other(std::forward<T>(values)...);
}

template <class... T, std::predicate<T...> TPredicate>
bool AndNot(bool boolean, TPredicate other, T&&... values) {
    // The null test comes before the negation, so a missing predicate gives false here too, not
    // the opposite of And.
    return boolean && !IsNullReference(other) && !other(std::forward<T>(values)...);
}

template <class... T, std::predicate<T...> TPredicate>
bool Or(bool boolean, TPredicate other, T&&... values) {
    return boolean || BooleanExtensions::And(true, other, std::forward<T>(values)...);
}

template <class... T, std::predicate<T...> TPredicate>
bool OrNot(bool boolean, TPredicate other, T&&... values) {
    // OrNot(false, missing) is therefore false, and OrNot(true, missing) is true without looking
    // at the predicate.
    return boolean || BooleanExtensions::AndNot(true, other, std::forward<T>(values)...);
}

}  // namespace Tavo::Extension::inline BooleanExtensions
