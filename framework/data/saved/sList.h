#pragma once

#include <algorithm>
#include <concepts>

#include "engine/base/containers/List.h"
#include "framework/data/saved/SavedCollection.h"
#include "framework/extension/collections/sorting/SortRange.h"

namespace Tavo::Data::Persistent {

/// A list that is stored again after each of the changes below. One made in any other way, as through a `List<T>&`,
/// waits for the next of them or for Save.
template <class T>
class sList : public List<T>, public SavedCollection<sList<T>> {
    using Base = List<T>;

public:
    sList() = default;
    explicit sList(std::string key) : SavedCollection<sList>(std::move(key)) {}

    const T& operator[](int index) const { return Base::operator[](index); }
    void Set(int index, T item) {
        Base::operator[](index) = std::move(item);
        this->Save();
    }

    void Add(T item) { Insert(this->Count(), std::move(item)); }
    void AddRange(const Base& items) { InsertRange(this->Count(), items); }
    void Insert(int index, T item) {
        Base::Insert(index, std::move(item));
        this->Save();
    }
    void InsertRange(int index, Base items) {
        CheckRange(index, 0);
        const int end = this->Count();
        Base::AddRange(items);
        std::rotate(this->begin() + index, this->begin() + end, this->end());
        this->Save();
    }

    bool Remove(const T& item) { return this->Saved(Base::Remove(item)); }
    int RemoveAll(std::predicate<const T&> auto match) { return this->Saved(Base::RemoveAll(match)); }
    void RemoveAt(int index) { RemoveRange(index, 1); }
    void RemoveRange(int index, int count) {
        Base::RemoveRange(index, count);
        this->Save();
    }
    void Clear() { RemoveRange(0, this->Count()); }

    void Reverse() { Reverse(0, this->Count()); }
    void Reverse(int index, int count) {
        CheckRange(index, count);
        std::reverse(this->begin() + index, this->begin() + index + count);
        this->Save();
    }

    void Sort() {
        Sort([](const T& a, const T& b) { return (b < a) - (a < b); });
    }
    /// Takes a comparison that answers negative, zero or positive, or a comparer whose `Compare` does.
    void Sort(const auto& comparer) { Sort(0, this->Count(), comparer); }
    void Sort(int index, int count, const auto& comparer) {
        Extension::SortRange(static_cast<Base&>(*this), index, count, [&](const T& a, const T& b) {
            if constexpr (requires { comparer.Compare(a, b); })
                return comparer.Compare(a, b);
            else
                return comparer(a, b);
        });
        this->Save();
    }

private:
    void CheckRange(int index, int count) const {
        if (index < 0 || count < 0 || count > this->Count() - index) ThrowBadIndex(0LL + index + count, this->Count());
    }
};

}  // namespace Tavo::Data::Persistent
