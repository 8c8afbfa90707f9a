#pragma once

#include <functional>
#include <utility>

#include "framework/extension/collections/sorting/IComparableExtension.h"

namespace Tavo::Extension {

enum class SortMode { Asc = 0, Desc = 1 };

/// Answers a negative number, zero or a positive number.
template <class T>
using Comparison = std::function<int(const T&, const T&)>;

/// Any function from an item to a comparable key. The key's type is hidden, so one list can hold getters of several.
template <class T>
class KeyGetter {
public:
    template <std::invocable<const T&> TGetter>
    KeyGetter(TGetter getter)
        : _compare([getter](const T& a, const T& b) mutable {
              const auto& key = CallChecked(getter, a);
              return CompareKeys(key, CallChecked(getter, b));
          }) {}

    int Compare(const T& a, const T& b) const { return _compare(a, b); }

private:
    Comparison<T> _compare;
};

/// Any function from an item to a pair of a key and a SortMode. The first operand's mode gives the direction.
template <class T>
class ModedKeyGetter {
public:
    template <std::invocable<const T&> TGetter>
    ModedKeyGetter(TGetter getter)
        : _compare([getter](const T& a, const T& b) mutable {
              const auto first = CallChecked(getter, a);
              const auto second = CallChecked(getter, b);
              return first.second == SortMode::Asc ? CompareKeys(first.first, second.first)
                                                   : CompareKeys(second.first, first.first);
          }) {}

    int Compare(const T& a, const T& b) const { return _compare(a, b); }

private:
    Comparison<T> _compare;
};

/// The first getter decides, and each later one breaks the ties of those before it. A comparison of no getters throws
/// OutOfRangeError when it is used.
inline namespace ComparisonUtil {

template <class T, class TGetter>
Comparison<T> ChainKeyGetters(List<TGetter> keyGetters) {
    return [keyGetters = std::move(keyGetters)](const T& a, const T& b) {
        int order = keyGetters.Front().Compare(a, b);
        for (int i = 1; order == 0 && i < keyGetters.Count(); ++i) order = keyGetters[i].Compare(a, b);
        return order;
    };
}

template <class T>
Comparison<T> GetAscComparison(List<KeyGetter<T>> keyGetters) {
    return ChainKeyGetters<T>(std::move(keyGetters));
}

template <class T>
Comparison<T> GetDescComparison(List<KeyGetter<T>> keyGetters) {
    return [ascending = GetAscComparison(std::move(keyGetters))](const T& a, const T& b) { return ascending(b, a); };
}

template <class T>
Comparison<T> GetCustomComparison(List<ModedKeyGetter<T>> keyGetters) {
    return ChainKeyGetters<T>(std::move(keyGetters));
}

}  // namespace ComparisonUtil

/// The given getters as a list: none stands for the item itself, and a ready-made list for its getters.
template <class T, class... TGetters>
List<KeyGetter<T>> KeyGettersOf(const TGetters&... keyGetters) {
    if constexpr (sizeof...(TGetters) == 0)
        return {std::identity{}};
    else
        return {keyGetters...};
}

}  // namespace Tavo::Extension
