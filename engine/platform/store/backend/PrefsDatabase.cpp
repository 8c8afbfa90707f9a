#include "engine/platform/store/backend/PrefsDatabase.h"

#include <condition_variable>
#include <limits>
#include <mutex>
#include <optional>
#include <string_view>
#include <thread>
#include <type_traits>
#include <utility>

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

/// SQLite's count of the memory it holds takes a lock at every allocation, and the store's writes make several a row.
/// Nothing reads the count. The setting is taken only before SQLite's first use in the process; after that, it stays.
void SetUpSqlite() {
    static const bool isSetUp = [] {
        sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
        return true;
    }();
    (void)isSetUp;
}

[[noreturn]] void ThrowLastError(sqlite3* connection) {
    const int code = sqlite3_errcode(connection);
    const std::string message = sqlite3_errmsg(connection);
    // Our statements are fixed, so a plain error means that the table is missing or has other columns.
    if (code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR) throw DamagedFileError(message);
    throw IOError(message);
}

}  // namespace

class PrefsDatabase::Statement {
public:
    Statement(PrefsDatabase& database, const char* sql) : _connection(database._connection.get()) {
        Check(sqlite3_prepare_v2(_connection, sql, -1, &_handle, nullptr));
    }
    ~Statement() { sqlite3_finalize(_handle); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    void Bind(int place, int value) { Check(sqlite3_bind_int(_handle, place, value)); }
    void Bind(int place, std::int64_t value) { Check(sqlite3_bind_int64(_handle, place, value)); }
    void Bind(int place, float value) { Check(sqlite3_bind_double(_handle, place, value)); }
    /// The text must outlive the statement's next run.
    void Bind(int place, const std::string& text) {
        Check(sqlite3_bind_text64(_handle, place, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8));
    }

    /// Runs a statement that gives no rows.
    void Run() {
        while (Step()) {
        }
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

    std::int64_t Integer(int column) const { return sqlite3_column_int64(_handle, column); }
    bool IsBlob(int column) const { return sqlite3_column_type(_handle, column) == SQLITE_BLOB; }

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
        if (result != SQLITE_OK) ThrowLastError(_connection);
    }

    sqlite3* _connection;
    sqlite3_stmt* _handle = nullptr;
};

/// One column of the table's rows, read or written in place without a statement, which is much less work for SQLite.
/// It only reaches a row that exists and holds text there, and it cannot change the text's length.
class PrefsDatabase::Cell {
public:
    Cell(sqlite3* connection, const char* column, bool writes)
        : _connection(connection), _column(column), _writes(writes) {}
    ~Cell() { Release(); }
    Cell(const Cell&) = delete;
    Cell& operator=(const Cell&) = delete;

    /// False when the row is missing or holds no text in the column.
    bool MoveTo(std::int64_t row) {
        const int result = _handle ? sqlite3_blob_reopen(_handle, row)
                                   : sqlite3_blob_open(_connection, "main", "prefs", _column, row, _writes, &_handle);
        if (result == SQLITE_OK) return true;
        Release();  // A handle that failed to move can do nothing more.
        return false;
    }

    std::size_t Size() const { return static_cast<std::size_t>(sqlite3_blob_bytes(_handle)); }

    bool Holds(std::string_view text) {
        if (Size() != text.size()) return false;
        _read.resize(text.size());
        return sqlite3_blob_read(_handle, _read.data(), static_cast<int>(_read.size()), 0) == SQLITE_OK &&
               _read == text;
    }

    /// Text of the length that the cell has.
    bool Write(std::string_view text) {
        if (sqlite3_blob_write(_handle, text.data(), static_cast<int>(text.size()), 0) == SQLITE_OK) return true;
        Release();
        return false;
    }

    /// An open handle is a statement in progress, which would keep the transaction from being committed.
    void Release() {
        if (_handle) sqlite3_blob_close(_handle);
        _handle = nullptr;
    }

private:
    sqlite3* _connection;
    const char* _column;
    bool _writes;
    sqlite3_blob* _handle = nullptr;
    std::string _read;
};

/// The statements of a commit, prepared once. A row that is known is overwritten in place, which spares SQLite a
/// search of the key's index; the key is checked all the same, so a row that has gone or moved only costs that search.
/// A text of the length that the row holds is copied straight into it, which spares the statement too.
struct PrefsDatabase::Writing {
    explicit Writing(PrefsDatabase& database)
        : Begin(database, "BEGIN IMMEDIATE"),
          Commit(database, "COMMIT"),
          Put(database, "INSERT INTO prefs VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = ?2 RETURNING rowid"),
          Overwrite(database, "UPDATE prefs SET value = ?2 WHERE rowid = ?3 AND key = ?1"),
          Remove(database, "DELETE FROM prefs WHERE key = ?1"),
          Keys(database._connection.get(), "key", false),
          Values(database._connection.get(), "value", true),
          Connection(database._connection.get()) {
        // Texts are copied as they are only into a file that keeps UTF-8, which is what SQLite makes.
        Statement encoding(database, "PRAGMA encoding");
        CanWriteInPlace = encoding.Step() && encoding.Text(0) == "UTF-8";
        encoding.Run();
    }

    void Store(const std::string& key, StoredEntry& entry) {
        const auto* text = std::get_if<std::string>(&entry.Value);
        if (entry.Row != 0) {
            if (text && TryWriteInPlace(key, entry.Row, *text, entry.RowText)) return;
            Overwrite.Bind(1, key);
            BindValue(Overwrite, entry.Value);
            Overwrite.Bind(3, entry.Row);
            Overwrite.Run();
            entry.RowText = RowTextOf(text);
            if (sqlite3_changes(Connection) > 0) return;
        }
        Put.Bind(1, key);
        BindValue(Put, entry.Value);
        if (!Put.Step()) ThrowLastError(Connection);
        entry.Row = Put.Integer(0);
        entry.RowText = RowTextOf(text);
        Put.Run();
    }

    /// Where the row's text has the length of the new one: a length that was noted wrongly only costs a look.
    bool TryWriteInPlace(const std::string& key, std::int64_t row, const std::string& text, std::int64_t rowText) {
        return CanWriteInPlace && rowText == static_cast<std::int64_t>(text.size()) && Values.MoveTo(row) &&
               Values.Size() == text.size() && Keys.MoveTo(row) && Keys.Holds(key) && Values.Write(text);
    }

    static std::int64_t RowTextOf(const std::string* text) {
        return text ? static_cast<std::int64_t>(text->size()) : -1;
    }

    void Delete(const std::string& key) {
        Remove.Bind(1, key);
        Remove.Run();
    }

    void ReleaseCells() {
        Keys.Release();
        Values.Release();
    }

    static void BindValue(Statement& statement, const StoredValue& value) {
        std::visit(
            [&](const auto& each) {
                if constexpr (!std::is_same_v<std::decay_t<decltype(each)>, std::monostate>) statement.Bind(2, each);
            },
            value);
    }

    Statement Begin;
    Statement Commit;
    Statement Put;
    Statement Overwrite;
    Statement Remove;
    Cell Keys;
    Cell Values;
    sqlite3* Connection;
    bool CanWriteInPlace = false;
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
    : _connection(nullptr, sqlite3_close_v2), _file(file) {
    // An immutable file is read with no side files at all, but also without the commits that are still in its log.
    const bool immutable = access == Access::WithoutNewFiles && !HasPendingLog(file);
    SetUpSqlite();
    sqlite3* connection = nullptr;
    // A connection serves one thread at a time (the store holds its lock around each use), so SQLite need not lock
    // at every call.
    const int result =
        sqlite3_open_v2((UriOf(file) + (immutable ? "?immutable=1" : "")).c_str(), &connection,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX, nullptr);
    _connection.reset(connection);
    if (result != SQLITE_OK) ThrowLastError(connection);
    sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    if (access == Access::WithoutNewFiles) Execute("PRAGMA locking_mode = EXCLUSIVE");
}

bool PrefsDatabase::HasTable() {
    return Statement(*this, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'prefs'").Step();
}

StoredEntries PrefsDatabase::Read() {
    if (Statement check(*this, "PRAGMA integrity_check(1)"); check.Step() && check.Text(0) != "ok")
        throw DamagedFileError("it fails its integrity check");
    StoredEntries entries;
    for (Statement rows(*this, "SELECT key, value, rowid FROM prefs"); rows.Step();) {
        // A blob is read as text, and its row is left unknown: in place, text would keep the blob's type. The type is
        // asked first, since reading the value converts it.
        const std::int64_t row = rows.IsBlob(1) ? 0 : rows.Integer(2);
        StoredEntry entry{.Value = rows.Value(1), .Row = row};
        entry.RowText = Writing::RowTextOf(std::get_if<std::string>(&entry.Value));
        entries[rows.Text(0)] = std::move(entry);
    }
    return entries;
}

void PrefsDatabase::PrepareToWrite() {
    Execute("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
            "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, value)");
    sqlite3_db_config(_connection.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    // The hook takes the place of SQLite's own copying, which would run inside a commit.
    if (!_checkpointer) _checkpointer = std::make_unique<Checkpointer>(_file);
    sqlite3_wal_hook(_connection.get(), &Checkpointer::OnCommit, _checkpointer.get());
}

void PrefsDatabase::Write(const StoredChanges& changes) {
    Writing& writing = Writes();
    writing.Begin.Run();
    try {
        for (StoredRecord* change : changes) {
            if (std::holds_alternative<std::monostate>(change->second.Value))
                writing.Delete(change->first);
            else
                writing.Store(change->first, change->second);
        }
        writing.ReleaseCells();
        writing.Commit.Run();
    } catch (const IOError&) {
        writing.ReleaseCells();
        sqlite3_exec(_connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        // A row taken in the transaction is gone, and another key may take its number.
        for (StoredRecord* change : changes) change->second.Row = 0;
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
    if (sqlite3_exec(_connection.get(), sql, nullptr, nullptr, nullptr) != SQLITE_OK) ThrowLastError(_connection.get());
}

PrefsDatabase::Writing& PrefsDatabase::Writes() {
    if (!_writing) _writing = std::make_unique<Writing>(*this);
    return *_writing;
}

}  // namespace Tavo::inline Engine
