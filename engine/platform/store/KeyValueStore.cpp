#include "engine/platform/store/KeyValueStore.h"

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
    StoredValues Values;
    StoredKeys Changed;
    std::optional<PrefsFile> File;
    bool IsInFrame = false;
    bool IsFlushWanted = false;
    bool IsFailing = false;
    int FramesUntilRetry = 0;
};

/// The store, locked for as long as this lives.
class Locked {
public:
    Store* operator->() const { return &Instance(); }

private:
    static Store& Instance() {
        static Store store;
        return store;
    }

    std::lock_guard<std::recursive_mutex> _lock{Instance().Mutex};
};

template <class T>
T Get(std::string_view key, T fallback) {
    const Locked store;
    const auto entry = store->Values.find(key);
    const T* value = entry == store->Values.end() ? nullptr : std::get_if<T>(&entry->second);
    return value ? *value : fallback;
}

/// `value` is an int, a float or a std::string_view.
template <class T>
void Put(std::string_view key, const T& value) {
    using Stored = std::conditional_t<std::is_same_v<T, std::string_view>, std::string, T>;
    const Locked store;
    auto entry = store->Values.find(key);
    if (entry == store->Values.end()) {
        entry = store->Values.emplace(key, Stored(value)).first;
    } else if (auto* stored = std::get_if<Stored>(&entry->second)) {
        if (*stored == value) return;
        // Text goes into the room of the text before it: most keys are written again and again.
        *stored = value;
    } else {
        entry->second = Stored(value);
    }
    store->Changed.insert(entry->first);
}

enum class Durability { Written, Synced };

void Save(Durability durability) {
    const Locked store;
    try {
        if (store->File && !store->Changed.empty()) store->File->Save(store->Values, store->Changed);
        store->Changed.clear();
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

bool HasKey(std::string_view key) { return Locked()->Values.contains(key); }

void DeleteKey(std::string_view key) {
    const Locked store;
    if (store->Values.erase(std::string(key)) > 0) store->Changed.emplace(key);
}

void DeleteAll() {
    const Locked store;
    for (const auto& [key, value] : store->Values) store->Changed.insert(key);
    store->Values.clear();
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
}

void BeginFrame() { Locked()->IsInFrame = true; }

void EndFrame() {
    const Locked store;
    store->IsInFrame = false;
    if (store->FramesUntilRetry > 0) --store->FramesUntilRetry;
    if (store->IsFlushWanted && store->FramesUntilRetry == 0) Save(Durability::Written);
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
