#include "engine/platform/store/backend/PrefsFile.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>

#include "engine/base/Logger.h"
#include "engine/platform/system/Files.h"
#include "engine/platform/system/Product.h"

namespace Tavo::inline Engine {

namespace fs = std::filesystem;

PrefsFile::PrefsFile(const fs::path& folder) : _file(folder / "prefs.db"), _backup(folder / "prefs.db.bak") {
    std::error_code reportedByLoad;
    fs::create_directories(folder, reportedByLoad);
    // The folder itself carries the lock, which works where no file can be made and ends with the process.
    _folderLock = FileHandle(folder, O_RDONLY | O_DIRECTORY);
    if (_folderLock && flock(_folderLock.Descriptor(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK)
        throw IOError(fmt::format("{} is already running: another copy is using {}.", Product::Name, folder.string()));
}

StoredEntries PrefsFile::Load() {
    StoredEntries values;
    try {
        try {
            values = Read();
        } catch (const DamagedFileError& damage) {
            values = Recover(damage.what());
        }
    } catch (const std::runtime_error& error) {
        Logger::Error(fmt::format("Cannot read {}: {}. Progress is not being saved.", _file.string(), error.what()));
        return values;
    }
    _isLoaded = true;
    try {
        Writer();
        BackUp();
    } catch (const std::runtime_error&) {
        // A folder that cannot be written now may be later: every commit tries again, and the first to fail says why.
    }
    return values;
}

void PrefsFile::Save(const StoredChanges& changes) {
    try {
        Writer().Write(changes);
    } catch (const IOError&) {
        _writer.reset();  // A connection that was opened read-only stays so, whatever becomes of the folder.
        throw;
    }
}

void PrefsFile::Sync() {
    if (_writer) _writer->Sync();
}

void PrefsFile::BackUp() {
    if (!_writer) return;
    try {
        Files::WriteAll(_backup, _writer->Snapshot());
    } catch (const IOError& error) {
        Logger::Warning(fmt::format("No fresh copy of {} was made: {}", _file.string(), error.what()));
    }
}

StoredEntries PrefsFile::Read() {
    if (!fs::exists(_file)) return {};
    const auto read = [this](PrefsDatabase::Access access) {
        PrefsDatabase database(_file, access);
        // A first launch that was cut short leaves no table and no copy. A file that was cut to nothing has a copy.
        return database.HasTable() || fs::exists(_backup) ? database.Read() : StoredEntries();
    };
    try {
        return read(PrefsDatabase::Access::Normal);
    } catch (const DamagedFileError&) {
        throw;
    } catch (const IOError&) {
        return read(PrefsDatabase::Access::WithoutNewFiles);
    }
}

StoredEntries PrefsFile::Recover(const std::string& reason) {
    StoredEntries values;
    bool hasCopy = fs::exists(_backup);
    try {
        if (hasCopy) values = PrefsDatabase(_backup, PrefsDatabase::Access::WithoutNewFiles).Read();
    } catch (const DamagedFileError&) {
        hasCopy = false;
    }
    MoveAside(reason + (hasCopy ? "; the last good copy takes its place" : "; there is no good copy"));
    if (hasCopy)
        Files::WriteAll(_file, Files::ReadAll(_backup));
    else
        fs::remove(_file);
    return values;
}

void PrefsFile::MoveAside(const std::string& reason) {
    std::string aside;
    for (int number = 1; aside.empty() || fs::exists(aside); ++number)
        aside = fmt::format("{}.damaged-{}", _file.string(), number);
    Logger::Error(fmt::format("{} is damaged ({}). It is kept as {}.", _file.string(), reason, aside));
    // The file stays until it is replaced: were it missing after a crash here, that would read as a first launch.
    fs::copy_file(_file, aside);
    if (const fs::path log = _file.string() + "-wal"; fs::exists(log)) fs::rename(log, aside + "-wal");
    fs::remove(_file.string() + "-shm");
}

PrefsDatabase& PrefsFile::Writer() {
    if (!_isLoaded) throw IOError("it could not be read at launch");
    if (!_writer) {
        PrefsDatabase database(_file);
        database.PrepareToWrite();
        _writer = std::move(database);
    }
    return *_writer;
}

}  // namespace Tavo::inline Engine
