#pragma once

#include <string>

#include "framework/data/store/SaveData.h"

namespace Tavo::Data::Persistent {

/// What sList and sDictionary share: the whole content is stored under a key of the default module, and not flushed.
template <class TSelf>
class SavedCollection {
public:
    const std::string& Key() const { return _key; }

    void Save() const { SaveData::SetObject(_key, static_cast<const TSelf&>(*this)); }

    /// An empty collection when the key holds nothing readable. Each call gives a copy of its own.
    static TSelf Load(const std::string& key) {
        TSelf loaded = SaveData::GetObject(key, TSelf(key));
        loaded._key = key;
        return loaded;
    }

protected:
    explicit SavedCollection(std::string key = {}) : _key(std::move(key)) {}

    /// Saves, and passes on the result of the change that was just made.
    template <class TResult>
    TResult Saved(TResult result) const {
        Save();
        return result;
    }

private:
    std::string _key;
};

}  // namespace Tavo::Data::Persistent
