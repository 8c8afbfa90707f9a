#pragma once

#include <utility>

#include "engine/base/containers/Dictionary.h"
#include "framework/data/containers/CompositeKey.h"

namespace Tavo::Data {

/// A dictionary keyed by two keys. Unless `checkKeySequence` is set, (a, b) and (b, a) are one entry.
template <class TKey1, class TKey2, class TValue>
class MultiDictionary : public Dictionary<CompositeKey<TKey1, TKey2>, TValue> {
    using Base = Dictionary<CompositeKey<TKey1, TKey2>, TValue>;

public:
    explicit MultiDictionary(bool checkKeySequence) : _checkKeySequence(checkKeySequence) {}

    bool CheckKeySequence() const { return _checkKeySequence; }

    /// Throws MissingKeyError for an absent pair.
    TValue& Get(const TKey1& key1, const TKey2& key2) { return (*this)[KeyOf(key1, key2)]; }
    const TValue& Get(const TKey1& key1, const TKey2& key2) const { return (*this)[KeyOf(key1, key2)]; }
    TValue& Set(const TKey1& key1, const TKey2& key2, TValue value) {
        return Base::Set(KeyOf(key1, key2), std::move(value));
    }
    /// Throws ArgumentError for a pair that is present.
    TValue& Add(const TKey1& key1, const TKey2& key2, TValue value) {
        return Base::Add(KeyOf(key1, key2), std::move(value));
    }
    void Remove(const TKey1& key1, const TKey2& key2) { Base::Remove(KeyOf(key1, key2)); }
    bool ContainsKey(const TKey1& key1, const TKey2& key2) const { return Base::ContainsKey(KeyOf(key1, key2)); }

    /// For an absent pair, `value` becomes its type's default.
    bool TryGetValue(const TKey1& key1, const TKey2& key2, TValue& value) const {
        const TValue* found = Base::Find(KeyOf(key1, key2));
        value = found ? *found : TValue();
        return found != nullptr;
    }

protected:
    void SetCheckKeySequence(bool check) { _checkKeySequence = check; }

private:
    CompositeKey<TKey1, TKey2> KeyOf(const TKey1& key1, const TKey2& key2) const {
        return {_checkKeySequence, key1, key2};
    }

    bool _checkKeySequence;
};

}  // namespace Tavo::Data
