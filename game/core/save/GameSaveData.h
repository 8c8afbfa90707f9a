#pragma once

#include <filesystem>

#include "engine/base/object/Delegate.h"
#include "engine/base/time/DateTime.h"
#include "engine/base/value/Value.h"

namespace Tavo::Game {

/// A snapshot that lives in a JSON file of its own, beside the store.
class GameSaveData : public Object {
public:
    static inline Shared<GameSaveData> Data;
    static inline bool NeedSave = true;

    DateTime Time = DateTime::Now();

    static std::filesystem::path SavePath();

    /// Reads the file into `Data`; null when it is missing or unreadable.
    static Shared<GameSaveData> Load();
    static void CreateSaveData();
    /// Takes a new snapshot and writes it on another thread. `onDone` follows on the main thread, unless the write
    /// failed, which leaves the old file as it was, or `NeedSave` is off.
    static void SaveAsync(Action onDone = {});
    /// Deletes the file.
    static void Clear();

    static void Describe(TypeBuilder<GameSaveData>& type);
};

}  // namespace Tavo::Game
