#pragma once

#include "engine/base/containers/Dictionary.h"
#include "framework/data/saved/SavedCollection.h"

namespace Tavo::Data::Persistent {

/// A dictionary that is stored again after each of the changes below. One made in any other way waits for the next of
/// them or for Save.
template <class TKey, class TValue>
class sDictionary : public Dictionary<TKey, TValue>, public SavedCollection<sDictionary<TKey, TValue>> {
    using Base = Dictionary<TKey, TValue>;

public:
    sDictionary() = default;
    explicit sDictionary(std::string key) : SavedCollection<sDictionary>(std::move(key)) {}

    const TValue& operator[](const TKey& key) const { return Base::operator[](key); }
    void Set(TKey key, TValue value) {
        Base::Set(std::move(key), std::move(value));
        this->Save();
    }
    void Add(TKey key, TValue value) {
        Base::Add(std::move(key), std::move(value));
        this->Save();
    }
    bool Remove(const TKey& key) { return this->Saved(Base::Remove(key)); }
    void Clear() {
        Base::Clear();
        this->Save();
    }
};

}  // namespace Tavo::Data::Persistent
