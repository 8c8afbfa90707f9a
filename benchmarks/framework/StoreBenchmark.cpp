/*
 * Compares saving a hundred changed records through the key-value store with writing them straight
 * to SQLite. Records owns the records, a database file of its own and a prepared upsert, all set
 * up in the constructor and so outside the timing. SaveInFrame and SaveBare each change and save
 * every record once, which makes them interchangeable as the timed work.
 */
#include <vector>

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <sqlite3.h>

#include "benchmarks/support/Figure.h"
#include "benchmarks/support/RunningEngine.h"
#include "engine/base/numbers/Decimal.h"
#include "engine/platform/store/KeyValueStore.h"
#include "engine/platform/system/Folders.h"
#include "framework/data/json/JsonMapper.h"
#include "framework/data/saved/sObject.h"

namespace Tavo::Bench {
namespace {

struct BlockRecord : Data::Persistent::sObjectOf<BlockRecord> {
    // Goes up before each save, so there is always new content to write.
    int Visits = 0;
    float Progress = 0.35f;
    bool IsUnlock = true;
    Decimal Spent = 120;

    explicit BlockRecord(std::string key = {}) : sObjectOf(std::move(key)) {}

    static void Describe(TypeBuilder<BlockRecord>& type) {
        type.Base<sObject>()
            .Field("Visits", &BlockRecord::Visits)
            .Field("Progress", &BlockRecord::Progress)
            .Field("IsUnlock", &BlockRecord::IsUnlock)
            .Field("Spent", &BlockRecord::Spent);
    }
};

/// A hundred records that all change in every frame, and two ways to save them.
class Records {
public:
    Records() {
        EnsureEngine();
        for (int i = 0; i < 100; ++i) _records.emplace_back(fmt::format("BlockRecord_01_{}", i));

        // Set up as the store's own database is.
        sqlite3_open((Folders::Data() / "bare.db").c_str(), &_database);
        // A file left by an earlier run is opened again as it is, and the upsert then overwrites
        // its rows.
        Execute("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
                "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, value)");
        // The same hundred keys come back at every save, so after the first one the conflict
        // clause updates the existing rows. Both places that need the value use ?2, so two binds
        // fill the statement.
        sqlite3_prepare_v2(_database, "INSERT INTO prefs VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = ?2", -1,
                           &_put, nullptr);
    }
    // A copy would finalize the same statement and close the same connection twice.
    Records(const Records&) = delete;
    ~Records() {
        // The statement goes first, because sqlite3_close refuses to close a connection that still
        // has one open.
        sqlite3_finalize(_put);
        sqlite3_close(_database);
    }

    /// Each record also asks for a flush.
    void SaveInFrame() {
        KeyValueStore::BeginFrame();
        for (BlockRecord& record : _records) {
            ++record.Visits;
            record.Save();
        }
        KeyValueStore::EndFrame();
    }

    /// The least that the same work can cost: the JSON, and one transaction.
    void SaveBare() {
        // Without the surrounding transaction each upsert would commit on its own, a hundred
        // commits in place of one.
        Execute("BEGIN IMMEDIATE");
        for (BlockRecord& record : _records) {
            ++record.Visits;
            const std::string json = Data::Json::JsonMapper::ToJson(record);
            // SQLITE_STATIC makes SQLite keep the pointer and not copy the text. The key and
            // `json` both outlive the step below, and both are bound anew before the next step, so
            // a pointer to a finished turn's `json` is not read.
            sqlite3_bind_text(_put, 1, record.Key().c_str(), -1, SQLITE_STATIC);
            sqlite3_bind_text(_put, 2, json.c_str(), -1, SQLITE_STATIC);
            sqlite3_step(_put);
            // A statement that has been stepped must be reset before it takes new values; the next
            // binds would fail otherwise.
            sqlite3_reset(_put);
        }
        Execute("COMMIT");
    }

private:
    void Execute(const char* sql) {
        if (sqlite3_exec(_database, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
            throw IOError(sqlite3_errmsg(_database));
    }

    std::vector<BlockRecord> _records;
    sqlite3* _database = nullptr;
    sqlite3_stmt* _put = nullptr;
};

void SaveRecords(benchmark::State& state, void (Records::*save)()) {
    Records records;
    for (auto _ : state) (records.*save)();
}
// Wall time is what counts here, since waiting for the disk does not show in CPU time.
BENCHMARK_CAPTURE(SaveRecords, InFrame, &Records::SaveInFrame)->UseRealTime();
BENCHMARK_CAPTURE(SaveRecords, Bare, &Records::SaveBare)->UseRealTime();

const Figure VersusBare("store_vs_bare", [] {
    Records records;
    return TimeRatio([&] { records.SaveInFrame(); }, [&] { records.SaveBare(); });
});

}  // namespace
}  // namespace Tavo::Bench
