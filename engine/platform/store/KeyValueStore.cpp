#include "engine/platform/store/KeyValueStore.h"

#include <algorithm>
#include <mutex>
#include <optional>
#include <type_traits>
#include <utility>

#include <fmt/format.h>

#include "engine/base/Logger.h"
#include "engine/platform/store/backend/PrefsFile.h"

namespace Tavo::inline Engine::KeyValueStore {

namespace {

constexpr int FramesBetweenRetries = 30;

struct Store {
    std::recursive_mutex Mutex;  ///< Recursive, because a listener of the log may use the store.
    StoredEntries Values;
    StoredChanges Changed;
    std::optional<PrefsFile> File;
    bool IsOrderStale = true;  ///< A key has come since the entries were last ranked.
    bool IsInFrame = false;
    bool IsFlushWanted = false;
    bool IsFailing = false;
    int FramesUntilRetry = 0;
};

/// The store, locked for as long as this lives.
class Locked {
public:
    Store* operator->() const { return &Instance(); }
    Store& operator*() const { return Instance(); }

private:
    static Store& Instance() {
        static Store store;
        return store;
    }

    std::lock_guard<std::recursive_mutex> _lock{Instance().Mutex};
};

/// The entry of a key that is present, or null.
StoredRecord* Find(Store& store, std::string_view key) {
    const auto entry = store.Values.find(key);
    if (entry == store.Values.end() || std::holds_alternative<std::monostate>(entry->second.Value)) return nullptr;
    return &*entry;
}

void NoteChange(Store& store, StoredRecord& record) {
    if (!std::exchange(record.second.IsChanged, true)) store.Changed.push_back(&record);
}

template <class T>
T Get(std::string_view key, T fallback) {
    const Locked store;
    const StoredRecord* entry = Find(*store, key);
    const T* value = entry ? std::get_if<T>(&entry->second.Value) : nullptr;
    return value ? *value : fallback;
}

/// `value` is an int, a float or a std::string_view.
template <class T>
void Put(std::string_view key, const T& value) {
    using Stored = std::conditional_t<std::is_same_v<T, std::string_view>, std::string, T>;
    const Locked store;
    auto entry = store->Values.find(key);
    if (entry == store->Values.end()) {
        entry = store->Values.try_emplace(std::string(key)).first;
        entry->second.Value = Stored(value);
        store->IsOrderStale = true;
    } else if (auto* stored = std::get_if<Stored>(&entry->second.Value)) {
        if (*stored == value) return;
        // Text goes into the room of the text before it: most keys are written again and again.
        *stored = value;
    } else {
        entry->second.Value = Stored(value);
    }
    NoteChange(*store, *entry);
}

/// Puts the changes in the order of their keys, which is the order in which the file has always taken them.
void SortChanges(Store& store) {
    if (std::exchange(store.IsOrderStale, false)) {
        std::vector<StoredRecord*> all;
        all.reserve(store.Values.size());
        for (StoredRecord& record : store.Values) all.push_back(&record);
        std::ranges::sort(all, {}, &StoredRecord::first);
        for (std::uint32_t rank = 0; rank < all.size(); ++rank) all[rank]->second.Order = rank;
    }
    std::ranges::sort(store.Changed, {}, [](const StoredRecord* record) { return record->second.Order; });
}

/// After the file has taken the changes, or when there is no file: deleted keys are forgotten.
void ForgetChanges(Store& store) {
    for (StoredRecord* record : store.Changed) {
        record->second.IsChanged = false;
        if (std::holds_alternative<std::monostate>(record->second.Value))
            store.Values.erase(store.Values.find(record->first));
    }
    store.Changed.clear();
}

enum class Durability { Written, Synced };

void Save(Durability durability) {
    const Locked store;
    try {
        if (store->File && !store->Changed.empty()) {
            SortChanges(*store);
            store->File->Save(store->Changed);
        }
        ForgetChanges(*store);
        if (store->File && durability == Durability::Synced) store->File->Sync();
        store->IsFlushWanted = store->IsFailing = false;
        store->FramesUntilRetry = 0;
    } catch (const IOError& error) {
        store->IsFlushWanted = true;
        store->FramesUntilRetry = FramesBetweenRetries;
        if (!std::exchange(store->IsFailing, true))
            Logger::Error(
                fmt::format("Cannot save {}: {}. It will be tried again.", store->File->Path().string(), error.what()));
    }
}

}  // namespace

std::string GetString(std::string_view key, std::string_view fallback) { return Get(key, std::string(fallback)); }
int GetInt(std::string_view key, int fallback) { return Get(key, fallback); }
float GetFloat(std::string_view key, float fallback) { return Get(key, fallback); }

void SetString(std::string_view key, std::string_view value) { Put(key, value); }
void SetInt(std::string_view key, int value) { Put(key, value); }
void SetFloat(std::string_view key, float value) { Put(key, value); }

bool HasKey(std::string_view key) {
    const Locked store;
    return Find(*store, key) != nullptr;
}

void DeleteKey(std::string_view key) {
    const Locked store;
    if (StoredRecord* entry = Find(*store, key)) {
        entry->second.Value = std::monostate();
        NoteChange(*store, *entry);
    }
}

void DeleteAll() {
    const Locked store;
    for (StoredRecord& record : store->Values) {
        if (std::holds_alternative<std::monostate>(record.second.Value)) continue;
        record.second.Value = std::monostate();
        NoteChange(*store, record);
    }
}

void Flush() {
    const Locked store;
    if (store->IsInFrame)
        store->IsFlushWanted = true;
    else
        Commit();
}

void Open(const std::filesystem::path& folder) {
    const Locked store;
    Close();
    store->Values = store->File.emplace(folder).Load();
    store->IsOrderStale = true;
}

bool IsCommitDue() {
    const Locked store;
    return store->IsFlushWanted && store->FramesUntilRetry == 0;
}

void BeginFrame() {
    const Locked store;
    store->IsInFrame = true;
    if (store->FramesUntilRetry > 0) --store->FramesUntilRetry;
}

void EndFrame() {
    const Locked store;
    store->IsInFrame = false;
    if (IsCommitDue()) Save(Durability::Written);
}

void Commit() { Save(Durability::Synced); }

void Close() {
    const Locked store;
    Commit();
    if (store->File) store->File->BackUp();
    store->File.reset();
    store->Values.clear();
    store->Changed.clear();
    store->IsFlushWanted = store->IsFailing = false;
    store->FramesUntilRetry = 0;
}

}  // namespace Tavo::inline Engine::KeyValueStore
