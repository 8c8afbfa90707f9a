#pragma once

#include "framework/extension/collections/sorting/ComparisonUtil.h"

namespace Tavo::inline Engine {
class Value;
}

namespace Tavo::Extension {

/// A comparison as an object. Without a type argument, the comparers order boxed values.
template <class T = Value>
class CommonComparer {
public:
    Extension::Comparison<T> Comparison;

    virtual ~CommonComparer() = default;
    virtual int Compare(const T& a, const T& b) const = 0;
};

/// A comparer that remembers the getters from which its comparison was made.
template <class T, class TGetter, Comparison<T> (*MakeComparison)(List<TGetter>)>
class KeyComparer : public CommonComparer<T> {
public:
    explicit KeyComparer(List<TGetter> keyGetters) : _keyGetters(std::move(keyGetters)) {
        this->Comparison = MakeComparison(_keyGetters);
    }

    const List<TGetter>& KeyGetters() const { return _keyGetters; }
    int Compare(const T& a, const T& b) const override { return CallChecked(this->Comparison, a, b); }

private:
    List<TGetter> _keyGetters;
};

template <class T = Value>
using AscComparer = KeyComparer<T, KeyGetter<T>, GetAscComparison<T>>;
template <class T = Value>
using DescComparer = KeyComparer<T, KeyGetter<T>, GetDescComparison<T>>;
template <class T = Value>
using CustomComparer = KeyComparer<T, ModedKeyGetter<T>, GetCustomComparison<T>>;

inline namespace ComparerUtil {

template <class T = Value>
AscComparer<T> GetAscComparer(List<KeyGetter<T>> keyGetters) {
    return AscComparer<T>(std::move(keyGetters));
}

template <class T = Value>
DescComparer<T> GetDescComparer(List<KeyGetter<T>> keyGetters) {
    return DescComparer<T>(std::move(keyGetters));
}

template <class T = Value>
CustomComparer<T> GetCustomComparer(List<ModedKeyGetter<T>> keyGetters) {
    return CustomComparer<T>(std::move(keyGetters));
}

}  // namespace ComparerUtil
}  // namespace Tavo::Extension
