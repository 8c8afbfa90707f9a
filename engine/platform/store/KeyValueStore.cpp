#include "engine/platform/store/KeyValueStore.h"

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>
#include <type_traits>
#include <utility>

#include <fmt/format.h>

#include "engine/base/Logger.h"
#include "engine/platform/store/backend/PrefsFile.h"

namespace Tavo::inline Engine::KeyValueStore {

namespace {

constexpr int FramesBetweenRetries = 30;

/// The changes of one frame, copied, and what became of them.
struct Snapshot {
    std::vector<StoredRecord> Records;  ///< In the order of their keys; a record without a value deletes its key.
    std::optional<std::string> Error;   ///< Why the file did not take them.
};

/// Commits the frames' changes into the file on a thread of its own, one snapshot at a time, so that a frame only
/// copies them. It never takes the store's lock: the store waits for it while holding that lock.
class Writer {
public:
    Writer() = default;
    ~Writer() { Stop(); }
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;

    /// Writes the snapshot into the file, which nothing else touches until it is taken back. Only one is given at a
    /// time.
    void Start(PrefsFile& file, Snapshot snapshot) {
        {
            const std::lock_guard lock(_mutex);
            _file = &file;
            _given = std::move(snapshot);
        }
        if (!_thread.joinable()) _thread = std::thread([this] { Run(); });
        _wake.notify_one();
    }

    /// The snapshot given, once the file has taken it or failed to. Without `wait`, nothing while that is under way.
    std::optional<Snapshot> TakeBack(bool wait) {
        std::unique_lock lock(_mutex);
        if (wait) _finishing.wait(lock, [this] { return _written.has_value(); });
        return std::exchange(_written, std::nullopt);
    }

    /// Ends the thread once it has written what it was given.
    void Stop() {
        if (!_thread.joinable()) return;
        {
            const std::lock_guard lock(_mutex);
            _isStopping = true;
        }
        _wake.notify_one();
        _thread.join();
        _isStopping = false;
    }

private:
    void Run() {
        std::unique_lock lock(_mutex);
        for (;;) {
            _wake.wait(lock, [this] { return _isStopping || _given.has_value(); });
            if (!_given) return;
            Snapshot snapshot = *std::exchange(_given, std::nullopt);
            PrefsFile& file = *_file;
            lock.unlock();
            StoredChanges changes;
            changes.reserve(snapshot.Records.size());
            for (StoredRecord& record : snapshot.Records) changes.push_back(&record);
            try {
                file.Save(changes);
            } catch (const IOError& error) {
                snapshot.Error = error.what();
            }
            lock.lock();
            _written = std::move(snapshot);
            _finishing.notify_all();
        }
    }

    std::mutex _mutex;
    std::condition_variable _wake;
    std::condition_variable _finishing;
    PrefsFile* _file = nullptr;
    std::optional<Snapshot> _given;
    std::optional<Snapshot> _written;
    bool _isStopping = false;
    std::thread _thread;
};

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
    /// The writer has a snapshot that the store has not taken back, given so many frames ago.
    std::optional<int> WritingFor;
    Writer Writing;  ///< Last, so that it stops before the file and the values go.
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

void NoteFailure(Store& store, const std::string& error, int framesAgo) {
    store.IsFlushWanted = true;
    store.FramesUntilRetry = std::max(FramesBetweenRetries - framesAgo, 0);
    if (!std::exchange(store.IsFailing, true))
        Logger::Error(fmt::format("Cannot save {}: {}. It will be tried again.", store.File->Path().string(), error));
}

/// Takes the writer's snapshot back once it is written: the file's rows are noted, or a failed snapshot's keys are
/// changed again, so that the next commit writes them as they are by then.
void TakeBack(Store& store, bool wait) {
    if (!store.WritingFor) return;
    std::optional<Snapshot> written = store.Writing.TakeBack(wait);
    if (!written) return;
    const int framesAgo = *std::exchange(store.WritingFor, std::nullopt);
    for (StoredRecord& record : written->Records) {
        auto entry = store.Values.find(record.first);
        if (written->Error && entry == store.Values.end()) {
            entry = store.Values.try_emplace(record.first).first;
            store.IsOrderStale = true;
        }
        // A deleted key's row is gone, and a key that came back since has none yet.
        const bool isDeleted = std::holds_alternative<std::monostate>(record.second.Value);
        if (entry == store.Values.end() || (isDeleted && !written->Error)) continue;
        entry->second.Row = record.second.Row;
        entry->second.RowText = record.second.RowText;
        if (written->Error) NoteChange(store, *entry);
    }
    if (written->Error)
        NoteFailure(store, *written->Error, framesAgo);
    else
        store.IsFailing = false;
}

enum class Durability { Written, Synced };

void Save(Durability durability) {
    const Locked store;
    TakeBack(*store, true);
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
        NoteFailure(*store, error.what(), 0);
    }
}

/// Hands the changes to the writer, which the end of the next frame waits for.
void SaveBeside(Store& store) {
    if (!store.File || store.Changed.empty()) return Save(Durability::Written);
    SortChanges(store);
    Snapshot snapshot;
    snapshot.Records.reserve(store.Changed.size());
    for (const StoredRecord* record : store.Changed) snapshot.Records.emplace_back(*record);
    ForgetChanges(store);
    store.IsFlushWanted = false;
    store.FramesUntilRetry = 0;
    store.Writing.Start(*store.File, std::move(snapshot));
    store.WritingFor = 0;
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
    return store->IsFlushWanted && store->FramesUntilRetry == 0 && !store->WritingFor;
}

void BeginFrame() {
    const Locked store;
    store->IsInFrame = true;
    TakeBack(*store, false);
    if (store->WritingFor) ++*store->WritingFor;
    if (store->FramesUntilRetry > 0) --store->FramesUntilRetry;
}

void EndFrame() {
    const Locked store;
    store->IsInFrame = false;
    // Whether this frame commits was known as it began, and is kept to; the last frame's commit lands by its end.
    if (store->WritingFor)
        TakeBack(*store, true);
    else if (IsCommitDue())
        SaveBeside(*store);
}

void Commit() { Save(Durability::Synced); }

void Close() {
    const Locked store;
    Commit();
    store->Writing.Stop();
    if (store->File) store->File->BackUp();
    store->File.reset();
    store->Values.clear();
    store->Changed.clear();
    store->IsFlushWanted = store->IsFailing = false;
    store->FramesUntilRetry = 0;
}

}  // namespace Tavo::inline Engine::KeyValueStore
