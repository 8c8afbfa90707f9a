#pragma once

// How reflection tells the kinds of C++ types apart.

#include <concepts>
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/base/containers/Dictionary.h"
#include "engine/base/containers/List.h"
#include "engine/base/object/Ref.h"

namespace Tavo::inline Engine {

class Value;
class ValueRef;

template <class T, template <class...> class TTemplate>
inline constexpr bool IsInstanceOf = false;
template <class... TArgs, template <class...> class TTemplate>
inline constexpr bool IsInstanceOf<TTemplate<TArgs...>, TTemplate> = true;

template <class T>
inline constexpr bool IsRef = IsInstanceOf<T, Ref>;
template <class T>
inline constexpr bool IsShared = IsInstanceOf<T, Shared>;
template <class T>
inline constexpr bool IsOptional = IsInstanceOf<T, std::optional>;

/// A List, or a class derived from one.
template <class T>
concept ListLike = requires(const T* list) {
    []<class TItem>(const List<TItem>*) {}(list);
};

/// A Dictionary, or a class derived from one.
template <class T>
concept DictionaryLike = requires(const T* map) {
    []<class K, class V>(const Dictionary<K, V>*) {}(map);
};

/// A pointer to an object, or to an interface of one.
template <class T>
concept ObjectPointer = std::is_pointer_v<T> && std::is_polymorphic_v<std::remove_pointer_t<T>>;

/// What a Value can be made from. Objects are boxed by handle, never by value; views and callables not at all.
template <class T>
concept Boxable = !std::is_same_v<T, Value> && !std::is_same_v<T, ValueRef> && !std::is_same_v<T, Type> &&
                  !std::is_same_v<T, std::string_view> && !std::is_same_v<T, std::span<const Value>> &&
                  !std::is_null_pointer_v<T> && !std::is_base_of_v<Object, T> && !requires {
    &T::operator();
}
&&(!std::is_pointer_v<T> || std::is_same_v<T, const Type*> || ObjectPointer<T>);

inline constexpr std::size_t InlineValueSize = 32;
inline constexpr std::size_t InlineValueAlignment = 8;

// Both checks misread the instantiations for pointers: the size of the pointer itself is the one meant, and they take
// alignof(T) for a second sizeof(T).
template <class T>
// NOLINTNEXTLINE(bugprone-sizeof-expression,misc-redundant-expression)
inline constexpr bool FitsInValue = sizeof(T) <= InlineValueSize &&
                                    alignof(T) <= InlineValueAlignment&& std::is_nothrow_move_constructible_v<T>;

}  // namespace Tavo::inline Engine
