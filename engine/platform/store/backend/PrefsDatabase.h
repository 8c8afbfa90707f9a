#pragma once

#include <filesystem>
#include <memory>

#include "engine/base/Error.h"
#include "engine/platform/store/backend/StoredValue.h"

struct sqlite3;

namespace Tavo::inline Engine {

/// The file's content is at fault, not the disk that holds it.
struct DamagedFileError : IOError {
    using IOError::IOError;
};

/// One connection to a file with the table `prefs(key, value)`. Every failure throws IOError.
class PrefsDatabase {
public:
    enum class Access {
        Normal,
        WithoutNewFiles,  ///< For reading where the folder is read-only or the disk is full.
    };

    explicit PrefsDatabase(const std::filesystem::path& file, Access access = Access::Normal);
    PrefsDatabase(PrefsDatabase&&) noexcept;
    PrefsDatabase& operator=(PrefsDatabase&&) noexcept;
    ~PrefsDatabase();

    bool HasTable();
    /// Checks the whole file and returns its rows, each with its rowid.
    StoredEntries Read();

    /// Makes the table when it is missing. Until this is called, the connection leaves the file as it is.
    /// From then on, the log is copied into the file on a thread of its own once it has grown, so that no write
    /// waits for that.
    void PrepareToWrite();
    /// One transaction: each changed key takes its value, or goes when it has none, and the rows written are noted in
    /// the entries. It survives a crash of the program. After a failure, the rows of the changes are forgotten, which
    /// costs a search each.
    void Write(const StoredChanges& changes);
    /// Makes what was written survive a loss of power too.
    void Sync();

    /// The bytes of a file with the same content.
    std::string Snapshot();

private:
    class Statement;
    class Cell;
    class Checkpointer;
    struct Writing;

    void Execute(const char* sql);
    Writing& Writes();

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _connection;
    std::filesystem::path _file;
    std::unique_ptr<Writing> _writing;            ///< Goes before the connection that it serves.
    std::unique_ptr<Checkpointer> _checkpointer;  ///< Likewise.
};

}  // namespace Tavo::inline Engine
