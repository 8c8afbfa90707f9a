#include "engine/platform/store/backend/PrefsDatabase.h"

#include <condition_variable>
#include <limits>
#include <mutex>
#include <optional>
#include <thread>

#include <fmt/format.h>
#include <sqlite3.h>

namespace Tavo::inline Engine {

namespace {

std::string UriOf(const std::filesystem::path& file) {
    std::string uri = "file://";
    for (const char c : std::filesystem::absolute(file).string())
        uri += c == '%' || c == '?' || c == '#' ? fmt::format("%{:02X}", c) : std::string(1, c);
    return uri;
}

bool HasPendingLog(const std::filesystem::path& file) {
    std::error_code missing;
    return std::filesystem::file_size(file.string() + "-wal", missing) > 0 && !missing;
}

}  // namespace

class PrefsDatabase::Statement {
public:
    Statement(PrefsDatabase& database, const char* sql) : _database(database) {
        Check(sqlite3_prepare_v2(database._connection.get(), sql, -1, &_handle, nullptr));
    }
    ~Statement() { sqlite3_finalize(_handle); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    void Bind(int place, int value) { Check(sqlite3_bind_int(_handle, place, value)); }
    void Bind(int place, float value) { Check(sqlite3_bind_double(_handle, place, value)); }
    void Bind(int place, const std::string& text) {
        Check(sqlite3_bind_text64(_handle, place, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8));
    }

    /// True while there is a row. After the last, the statement can be bound and run again.
    bool Step() {
        const int result = sqlite3_step(_handle);
        if (result == SQLITE_ROW) return true;
        Check(sqlite3_reset(_handle));
        return false;
    }

    std::string Text(int column) const {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(_handle, column));
        return text ? std::string(text, sqlite3_column_bytes(_handle, column)) : std::string();
    }

    StoredValue Value(int column) const {
        switch (sqlite3_column_type(_handle, column)) {
            case SQLITE_INTEGER: return sqlite3_column_int(_handle, column);
            case SQLITE_FLOAT: return static_cast<float>(sqlite3_column_double(_handle, column));
            case SQLITE_NULL: return std::numeric_limits<float>::quiet_NaN();  // How SQLite stores not-a-number.
            default: return Text(column);
        }
    }

private:
    void Check(int result) const {
        if (result != SQLITE_OK) _database.ThrowLastError();
    }

    PrefsDatabase& _database;
    sqlite3_stmt* _handle = nullptr;
};

/// Copies the log into the file from a connection of its own when asked, while the writer goes on.
class PrefsDatabase::Checkpointer {
public:
    explicit Checkpointer(std::filesystem::path file) : _file(std::move(file)), _thread([this] { Run(); }) {}
    ~Checkpointer() {
        {
            const std::lock_guard lock(_mutex);
            _isStopping = true;
        }
        _wake.notify_one();
        _thread.join();
    }
    Checkpointer(const Checkpointer&) = delete;
    Checkpointer& operator=(const Checkpointer&) = delete;

    /// The writer's hook: called after each commit with the pages in the log.
    static int OnCommit(void* self, sqlite3*, const char*, int pages) {
        // As many pages as SQLite lets grow before it copies them itself.
        constexpr int PagesBetweenCopies = 1000;
        if (pages >= PagesBetweenCopies) static_cast<Checkpointer*>(self)->Request();
        return SQLITE_OK;
    }

private:
    void Request() {
        {
            const std::lock_guard lock(_mutex);
            _isWanted = true;
        }
        _wake.notify_one();
    }

    void Run() {
        std::optional<PrefsDatabase> connection;
        std::unique_lock lock(_mutex);
        while (true) {
            _wake.wait(lock, [this] { return _isWanted || _isStopping; });
            if (_isStopping) return;
            _isWanted = false;
            lock.unlock();
            try {
                if (!connection) connection.emplace(_file);
                connection->Sync();
            } catch (const IOError&) {
                // The log stays until the next try, or until the writer syncs, which reports the trouble.
                connection.reset();
            }
            lock.lock();
        }
    }

    std::filesystem::path _file;
    std::mutex _mutex;
    std::condition_variable _wake;
    bool _isWanted = false;
    bool _isStopping = false;
    std::thread _thread;  ///< Last, so that it starts after the rest.
};

PrefsDatabase::PrefsDatabase(PrefsDatabase&&) noexcept = default;
PrefsDatabase& PrefsDatabase::operator=(PrefsDatabase&&) noexcept = default;
PrefsDatabase::~PrefsDatabase() = default;

PrefsDatabase::PrefsDatabase(const std::filesystem::path& file, Access access)
    : _connection(nullptr, sqlite3_close), _file(file) {
    // An immutable file is read with no side files at all, but also without the commits that are still in its log.
    const bool immutable = access == Access::WithoutNewFiles && !HasPendingLog(file);
    sqlite3* connection = nullptr;
    const int result = sqlite3_open_v2((UriOf(file) + (immutable ? "?immutable=1" : "")).c_str(), &connection,
                                       SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_URI, nullptr);
    _connection.reset(connection);
    if (result != SQLITE_OK) ThrowLastError();
    sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    if (access == Access::WithoutNewFiles) Execute("PRAGMA locking_mode = EXCLUSIVE");
}

bool PrefsDatabase::HasTable() {
    return Statement(*this, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'prefs'").Step();
}

StoredValues PrefsDatabase::Read() {
    if (Statement check(*this, "PRAGMA integrity_check(1)"); check.Step() && check.Text(0) != "ok")
        throw DamagedFileError("it fails its integrity check");
    StoredValues values;
    for (Statement rows(*this, "SELECT key, value FROM prefs"); rows.Step();) values[rows.Text(0)] = rows.Value(1);
    return values;
}

void PrefsDatabase::PrepareToWrite() {
    Execute("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
            "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, value)");
    sqlite3_db_config(_connection.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    // The hook takes the place of SQLite's own copying, which would run inside a commit.
    if (!_checkpointer) _checkpointer = std::make_unique<Checkpointer>(_file);
    sqlite3_wal_hook(_connection.get(), &Checkpointer::OnCommit, _checkpointer.get());
}

void PrefsDatabase::Write(const StoredValues& values, const StoredKeys& changed) {
    Execute("BEGIN IMMEDIATE");
    try {
        Statement put(*this, "INSERT INTO prefs VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = ?2");
        Statement remove(*this, "DELETE FROM prefs WHERE key = ?1");
        for (const std::string& key : changed) {
            const auto entry = values.find(key);
            Statement& statement = entry == values.end() ? remove : put;
            statement.Bind(1, key);
            if (entry != values.end()) std::visit([&](const auto& value) { put.Bind(2, value); }, entry->second);
            statement.Step();
        }
        Execute("COMMIT");
    } catch (const IOError&) {
        sqlite3_exec(_connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

// A checkpoint syncs the log before it copies from it, and the file after.
void PrefsDatabase::Sync() { Execute("PRAGMA wal_checkpoint(PASSIVE)"); }

std::string PrefsDatabase::Snapshot() {
    sqlite3_int64 size = 0;
    const std::unique_ptr<unsigned char, void (*)(void*)> bytes(sqlite3_serialize(_connection.get(), "main", &size, 0),
                                                                sqlite3_free);
    if (!bytes) throw IOError("it cannot be copied");
    return {reinterpret_cast<const char*>(bytes.get()), static_cast<std::size_t>(size)};
}

void PrefsDatabase::Execute(const char* sql) {
    if (sqlite3_exec(_connection.get(), sql, nullptr, nullptr, nullptr) != SQLITE_OK) ThrowLastError();
}

void PrefsDatabase::ThrowLastError() const {
    const int code = sqlite3_errcode(_connection.get());
    const std::string message = sqlite3_errmsg(_connection.get());
    // Our statements are fixed, so a plain error means that the table is missing or has other columns.
    if (code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR) throw DamagedFileError(message);
    throw IOError(message);
}

}  // namespace Tavo::inline Engine
