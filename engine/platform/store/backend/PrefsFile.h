#pragma once

#include <filesystem>
#include <optional>

#include "engine/platform/store/backend/PrefsDatabase.h"
#include "engine/platform/system/FileHandle.h"

namespace Tavo::inline Engine {

/// Looks after `prefs.db` in one folder: keeps other processes out, keeps a good copy, and recovers from damage.
class PrefsFile {
public:
    /// Throws IOError when another process has the folder.
    explicit PrefsFile(const std::filesystem::path& folder);

    /// What can be read. Trouble is logged.
    StoredEntries Load();
    /// Throws IOError, and can be tried again.
    void Save(const StoredChanges& changes);
    /// Throws IOError.
    void Sync();
    /// Renews the copy that stands in for a damaged file. Trouble is logged.
    void BackUp();

    const std::filesystem::path& Path() const { return _file; }

private:
    StoredEntries Read();
    StoredEntries Recover(const std::string& reason);
    void MoveAside(const std::string& reason);
    PrefsDatabase& Writer();

    std::filesystem::path _file;
    std::filesystem::path _backup;
    FileHandle _folderLock;
    std::optional<PrefsDatabase> _writer;
    bool _isLoaded = false;  ///< A file that could not be read is not written: defaults would replace real progress.
};

}  // namespace Tavo::inline Engine
