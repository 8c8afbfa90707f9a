#pragma once

// The words that the collection helpers share. Collections are values here, so a missing one is an empty one.
//
// A helper that returns its receiver declares the result as the deduced type of a forwarding reference: it gives back
// a reference to a variable, and moves a temporary out, so a chain of calls never dangles.

#include <concepts>
#include <functional>
#include <iterator>
#include <string_view>
#include <type_traits>

#include "engine/base/containers/List.h"

namespace Tavo::Extension {

/// Anything that a range-based for loop can walk.
template <class T>
concept Sequence = requires(T& source) {
    std::begin(source) != std::end(source);
};

template <Sequence T>
using ItemOf = std::iter_value_t<decltype(std::begin(std::declval<T&>()))>;

/// A list, vector, array or span; text has helpers of its own.
template <class T>
concept Indexable = Sequence<T> && std::random_access_iterator<decltype(std::begin(std::declval<T&>()))> &&
    !std::convertible_to<T, std::string_view>;

/// A List, or a reference to one that may be changed.
template <class T>
concept GrowableList = std::same_as<std::remove_reference_t<T>, List<ItemOf<T>>>;

template <class TFunction, class TSource>
concept ItemFunction = std::invocable < TFunction&,
        const ItemOf<TSource>
& > ;

template <class TFunction, class TSource>
using ResultOf = std::remove_cvref_t<std::invoke_result_t<TFunction&, const ItemOf<TSource>&>>;

/// Answers a bool, and not a number, which is what tells a filter from a weight getter.
template <class TFunction, class TSource>
concept ItemPredicate = ItemFunction<TFunction, TSource> && std::same_as < ResultOf<TFunction, TSource>,
bool > ;

int CountOf(const Indexable auto& items) { return static_cast<int>(std::size(items)); }

/// The item at a position. Throws OutOfRangeError for one outside the collection.
decltype(auto) ItemAt(Indexable auto& items, int index) {
    if (index < 0 || index >= CountOf(items)) ThrowBadIndex(index, CountOf(items));
    return std::begin(items)[index];
}

/// True for an empty pointer, handle, optional, boxed value or callable. Numbers, text and lambdas are never null.
template <class T>
constexpr bool IsNullReference(const T& value) {
    constexpr bool isHandle =
        std::constructible_from<T, std::nullptr_t> && std::constructible_from<bool, T> && !std::convertible_to<T, bool>;
    if constexpr (requires { value.IsNull(); })
        return value.IsNull();
    else if constexpr (requires { value.has_value(); })
        return !value.has_value();
    else if constexpr (std::is_pointer_v<T> || isHandle)
        return !value;
    else
        return std::is_null_pointer_v<T>;
}

/// Calls a function, or reads a member through its pointer. Throws NullReferenceError for a missing function.
template <class TFunction, class... TArguments>
decltype(auto) CallChecked(TFunction& function, TArguments&&... arguments) {
    if (IsNullReference(function)) ThrowNullReference();
    return std::invoke(function, std::forward<TArguments>(arguments)...);
}

/// The predicate that every item passes.
struct AcceptAll {
    constexpr bool operator()(const auto&...) const { return true; }
};

}  // namespace Tavo::Extension
