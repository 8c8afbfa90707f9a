#pragma once

#include "engine/base/value/Value.h"
#include "framework/extension/collections/IListExtension.h"
#include "framework/extension/collections/ListExtension.h"

namespace Tavo::Extension {

/// A list of items of any type.
using ArrayList = List<Value>;

/// The forms with a type argument unbox the item: a missing or null one gives the default value, and one of another
/// type throws InvalidCastError.
namespace ArrayListExtension {

using IListExtension::IsEmpty;
using IListExtension::IsNullOrEmpty;
using ListExtension::Sort;
using ListExtension::SortAsc;
using ListExtension::SortDesc;

template <class T>
T Unboxed(const Value& item) {
    return item.IsNull() ? T() : item.As<T>();
}

template <class T = Value>
T First(const ArrayList& list) {
    return Unboxed<T>(IListExtension::First(list));
}

template <class T = Value>
T Last(const ArrayList& list) {
    return Unboxed<T>(IListExtension::Last(list));
}

inline RandomSource& Rand() {
    static RandomSource source;
    return source;
}

template <class T = Value>
T Random(const ArrayList& list) {
    return Unboxed<T>(DrawItem(Rand(), list));
}

inline ArrayList& RandSort(ArrayList& list) {
    SwapAtRandom(Rand(), list);
    return list;
}

}  // namespace ArrayListExtension
}  // namespace Tavo::Extension
