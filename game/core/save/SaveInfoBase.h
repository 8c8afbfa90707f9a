#pragma once

#include <string>
#include <string_view>

#include "engine/base/containers/Dictionary.h"
#include "framework/data/store/SaveData.h"

namespace Tavo::Game {

/// What the saved records have in common. One is stored as the JSON of its described members, less those that carry
/// JsonIgnoreAttribute or NonSerializedAttribute, under its class's name and its own key. Changes stay in memory until
/// it is saved. It is serializable, so the binary back end keeps it as well.
class SaveInfoBase : public Object {
public:
    /// The whole key in the store, set by `Init`.
    std::string SaveKey;

    /// Whether each level has a record of its own under this key.
    virtual bool SaveByLevel() const { return false; }
    /// Fills a record for which nothing was stored, after `Init`.
    virtual void SetDefaultValue() {}

    /// Writes the record to the store without flushing.
    void Store();
    /// Writes the record and flushes the store.
    virtual void Save();

    static void Describe(TypeBuilder<SaveInfoBase>& type);

protected:
    SaveInfoBase() = default;

    /// The key in the store that its key fields and `SaveByLevel` call for.
    virtual std::string OwnSaveKey() const = 0;
    static std::string JoinSaveKey(const Type& recordClass, std::string_view key, bool saveByLevel);

    /// The stored record, or else a new one with its defaults, which is not stored yet.
    template <class TInfo>
    static Shared<TInfo> LoadOrCreate(const std::string& saveKey, const auto&... key) {
        const auto stored = Data::Persistent::SaveData::GetObject<Shared<TInfo>>(saveKey);
        Shared<TInfo> info = stored ? stored : MakeShared<TInfo>();
        info->Init(key...);
        if (!stored) info->SetDefaultValue();
        return info;
    }

    /// A by-level record is read afresh, since its key means another record in each level.
    template <class TInfo, class TKey>
    static Shared<TInfo> GetCached(Dictionary<TKey, Shared<TInfo>>& cache, const TKey& key, bool saveByLevel) {
        if (saveByLevel) cache.Remove(key);
        if (const auto* cached = cache.Find(key)) return *cached;
        return cache.Add(key, LoadOrCreate<TInfo>(TInfo::GetSaveKey(key, saveByLevel), key));
    }

    static void SaveEach(const auto& cache) {
        for (const auto& info : cache.Values()) info->Save();
        Data::Persistent::SaveData::Save();
    }
};

}  // namespace Tavo::Game
