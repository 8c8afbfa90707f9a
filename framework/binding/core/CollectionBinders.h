#pragma once

#include "framework/binding/core/DataBinderOf.h"

namespace Tavo::DataBinding {

namespace Detail {

/// The collection itself, of a value that may be an optional one.
template <class T>
const auto& Collection(const T& value) {
    if constexpr (requires { value.value(); })
        return *value;
    else
        return value;
}

/// Missing collections never equal anything, so a missing one is broadcast on every poll. Otherwise both hold as many
/// entries and `holds` finds each of the first's in the second.
template <class T, class THolds>
bool SameEntries(const T& a, const T& b, THolds holds) {
    if (BinderValue<T>::IsMissing(a) || BinderValue<T>::IsMissing(b)) return false;
    if (&a == &b) return true;
    const auto& first = Collection(a);
    if (first.Count() != Collection(b).Count()) return false;
    for (const auto& entry : first)
        if (!holds(b, entry)) return false;
    return true;
}

}  // namespace Detail

/// A binder of a list of items taken as an array: two are equal when they are as long and each item of the first is
/// somewhere in the second, repeats not counted.
template <class TTarget, class TArray>
class DataBinderArray : public DataBinderOf<TTarget, TArray> {
public:
    using Item = std::remove_cvref_t<decltype(*Detail::Collection(std::declval<TArray>()).begin())>;

    virtual bool ContainsInArray(const TArray& array, const Item& item) {
        return Detail::Collection(array).Contains(item);
    }

    bool CheckEquals(const TArray& a, const TArray& b) override {
        return Detail::SameEntries(
            a, b, [this](const TArray& array, const Item& item) { return ContainsInArray(array, item); });
    }
};

/// A binder of a list: two are equal when they hold as many items and the second holds each of the first.
template <class TTarget, class TList>
class DataBinderList : public DataBinderOf<TTarget, TList> {
public:
    bool CheckEquals(const TList& a, const TList& b) override {
        return Detail::SameEntries(
            a, b, [](const TList& list, const auto& item) { return Detail::Collection(list).Contains(item); });
    }
};

/// A binder of a dictionary: two are equal when they hold as many entries and the second has each key of the first
/// with an equal value.
template <class TTarget, class TDictionary>
class DataBinderDictionary : public DataBinderOf<TTarget, TDictionary> {
public:
    bool CheckEquals(const TDictionary& a, const TDictionary& b) override {
        return Detail::SameEntries(a, b, [](const TDictionary& dictionary, const auto& entry) {
            const auto* found = Detail::Collection(dictionary).Find(entry.first);
            return found && *found == entry.second;
        });
    }
};

}  // namespace Tavo::DataBinding
