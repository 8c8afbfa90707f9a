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

}  // namespace Detail

/// A binder of a list of items taken as an array: two arrays are equal when they are as long and each item of the
/// first is somewhere in the second. Missing arrays never equal anything, so a missing one is broadcast on every
/// poll.
template <class TTarget, class TArray>
class DataBinderArray : public DataBinderOf<TTarget, TArray> {
public:
    using Item = std::remove_cvref_t<decltype(*Detail::Collection(std::declval<TArray>()).begin())>;

    virtual bool ContainsInArray(const TArray& array, const Item& item) {
        return Detail::Collection(array).Contains(item);
    }

    bool CheckEquals(const TArray& a, const TArray& b) override {
        using Traits = Detail::BinderValue<TArray>;
        if (Traits::IsMissing(a) || Traits::IsMissing(b)) return false;
        if (&a == &b) return true;
        const auto& first = Detail::Collection(a);
        if (first.Count() != Detail::Collection(b).Count()) return false;
        for (const auto& item : first)
            if (!ContainsInArray(b, item)) return false;
        return true;
    }
};

/// A binder of a list: two lists are equal when they hold as many items and the second holds each of the first.
template <class TTarget, class TList>
class DataBinderList : public DataBinderOf<TTarget, TList> {
public:
    bool CheckEquals(const TList& a, const TList& b) override {
        using Traits = Detail::BinderValue<TList>;
        if (Traits::IsMissing(a) || Traits::IsMissing(b)) return false;
        if (&a == &b) return true;
        const auto& first = Detail::Collection(a);
        const auto& second = Detail::Collection(b);
        if (first.Count() != second.Count()) return false;
        for (const auto& item : first)
            if (!second.Contains(item)) return false;
        return true;
    }
};

/// A binder of a dictionary: two are equal when they hold as many entries and the second has each key of the first
/// with an equal value.
template <class TTarget, class TDictionary>
class DataBinderDictionary : public DataBinderOf<TTarget, TDictionary> {
public:
    bool CheckEquals(const TDictionary& a, const TDictionary& b) override {
        using Traits = Detail::BinderValue<TDictionary>;
        if (Traits::IsMissing(a) || Traits::IsMissing(b)) return false;
        if (&a == &b) return true;
        const auto& first = Detail::Collection(a);
        const auto& second = Detail::Collection(b);
        if (first.Count() != second.Count()) return false;
        for (const auto& [key, value] : first) {
            const auto* found = second.Find(key);
            if (!found || !(*found == value)) return false;
        }
        return true;
    }
};

}  // namespace Tavo::DataBinding
