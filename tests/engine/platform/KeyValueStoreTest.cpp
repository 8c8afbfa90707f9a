#include "engine/platform/store/KeyValueStore.h"

#include <atomic>
#include <csignal>
#include <map>
#include <random>
#include <thread>

#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/base/Error.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

namespace Tavo {
namespace {

namespace fs = std::filesystem;
namespace Store = KeyValueStore;
using testing::ElementsAre;
using testing::HasSubstr;

class KeyValueStoreTest : public testing::Test {
protected:
    void TearDown() override { Store::Close(); }

    /// Runs `work` in a child process that dies without any cleaning up.
    template <class TWork>
    static pid_t Fork(TWork work) {
        const pid_t child = fork();
        if (child != 0) return child;
        work();
        _exit(0);
    }

    /// Runs the work in a child that gives the number of errors it logged as its status, and waits for it.
    template <typename TWork>
    int ErrorsLoggedBy(TWork work) {
        int status = 0;
        waitpid(Fork([&] {
                    work();
                    _exit(static_cast<int>(Log.Errors().size()));
                }),
                &status, 0);
        return WEXITSTATUS(status);
    }

    void SaveCoins(int coins) {
        Store::Open(Folder.Path());
        Store::SetInt("coins", coins);
        for (int index = 0; index < 100; ++index) Store::SetString(std::to_string(index), std::string(200, 'x'));
        Store::Close();
    }

    /// Files of this process can grow no more while the disk is full.
    static void SetDiskFull(bool isFull) {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{isFull ? 0 : RLIM_INFINITY, RLIM_INFINITY};
        setrlimit(RLIMIT_FSIZE, &limit);
    }

    static void RunFrames(int count) {
        for (int frame = 0; frame < count; ++frame) {
            Store::BeginFrame();
            Store::EndFrame();
        }
    }

    Testing::TempFolder Folder;
    Testing::LogCapture Log;
};

TEST_F(KeyValueStoreTest, ValuesKeepTheirTypesAcrossLaunches) {
    const std::string awkward("12\0'; --\xff", 9);
    const fs::path folder = Folder.Path() / "odd ?#% name";
    Store::Open(folder);
    Store::SetString("text", awkward);
    Store::SetString("digits", "007");
    Store::SetInt("int", -7);
    Store::SetFloat("whole", 3);
    Store::SetFloat("nan", NAN);
    Store::SetInt("gone", 1);
    Store::Flush();
    Store::DeleteKey("gone");
    Store::Close();
    EXPECT_FALSE(Store::HasKey("int"));

    Store::Open(folder);
    EXPECT_EQ(Store::GetString("text"), awkward);
    EXPECT_EQ(Store::GetString("digits"), "007");
    EXPECT_EQ(Store::GetInt("int"), -7);
    EXPECT_EQ(Store::GetFloat("whole"), 3);
    EXPECT_TRUE(std::isnan(Store::GetFloat("nan")));
    EXPECT_EQ(Store::GetInt("digits", 5), 5);
    EXPECT_FALSE(Store::HasKey("gone"));

    Store::DeleteAll();
    Store::Open(folder);
    EXPECT_FALSE(Store::HasKey("int"));
}

// Commits overwrite the rows that they found before; rows that went and came back in between must not be mixed up.
TEST_F(KeyValueStoreTest, KeysThatComeAndGoKeepTheirOwnValues) {
    std::mt19937 random(3);
    std::map<std::string, std::string> expected;
    Store::Open(Folder.Path());
    for (int step = 0; step < 400; ++step) {
        const std::string key(1, static_cast<char>('a' + random() % 6));
        if (random() % 3 == 0) {
            Store::DeleteKey(key);
            expected.erase(key);
        } else {
            const std::string value = key + std::to_string(step);
            Store::SetString(key, value);
            expected[key] = value;
        }
        if (step % 150 == 149) {
            Store::DeleteAll();
            expected.clear();
        }
        if (random() % 2 == 0) Store::Flush();
    }
    Store::Close();
    Store::Open(Folder.Path());
    for (const std::string key : {"a", "b", "c", "d", "e", "f"}) {
        const auto entry = expected.find(key);
        EXPECT_EQ(Store::GetString(key, "absent"), entry == expected.end() ? "absent" : entry->second) << key;
    }
}

// The same play leaves the same file, however its calls are ordered within a frame: rows are made in key order.
TEST_F(KeyValueStoreTest, AFrameReachesTheFileInTheOrderOfItsKeys) {
    const auto play = [](const fs::path& folder, bool backwards) {
        Store::Open(folder);
        for (int frame = 0; frame < 4; ++frame) {
            Store::BeginFrame();
            for (int step = 0; step < 30; ++step) {
                const int key = backwards ? 29 - step : step;
                const std::string name = fmt::format("record {}", key);
                if ((key + frame) % 7 == 0)
                    Store::DeleteKey(name);
                else
                    Store::SetString(name, std::string(key * frame % 50, 'x'));
            }
            Store::Flush();
            Store::EndFrame();
            // A frame that begins while the last one's commit is being written leaves its own to the next, which
            // would make the two plays commit different frames: so each lands first.
            Store::Commit();
        }
        Store::Close();
    };
    const Testing::TempFolder other;
    play(Folder.Path(), false);
    play(other.Path(), true);
    EXPECT_EQ(Folder.Read("prefs.db"), other.Read("prefs.db"));
}

// Texts of an unchanged length are copied into their rows, which must be the rows of their keys and stay text.
TEST_F(KeyValueStoreTest, ARewrittenTextLandsInItsOwnRowAsText) {
    const fs::path file = Folder.Path() / "prefs.db";
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    const auto run = [&](const char* sql) {
        ASSERT_EQ(sqlite3_exec(other, sql, nullptr, nullptr, nullptr), SQLITE_OK);
    };
    run("PRAGMA journal_mode = WAL; CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, value);"
        "INSERT INTO prefs VALUES('blob', x'616263'), ('moved', 'aaa'), ('other', 'bbb'), ('number', 5)");
    Store::Open(Folder.Path());
    Store::SetString("blob", "xyz");
    Store::SetString("number", "six");
    Store::Commit();
    // Another key takes the row of "moved", which the store still holds as that key's.
    run("DELETE FROM prefs WHERE key IN ('moved', 'other'); INSERT INTO prefs VALUES('other', 'ccc');"
        "UPDATE prefs SET rowid = 2 WHERE key = 'other'");
    for (const char* text : {"ddd", "eee"}) {
        Store::BeginFrame();
        Store::SetString("moved", text);
        Store::SetString("blob", text);
        Store::Flush();
        Store::EndFrame();
    }
    Store::Close();

    std::vector<std::string> rows;
    sqlite3_exec(
        other, "SELECT key || ' ' || typeof(value) || ' ' || value FROM prefs ORDER BY key",
        [](void* rows, int, char** values, char**) {
            static_cast<std::vector<std::string>*>(rows)->emplace_back(values[0]);
            return 0;
        },
        &rows, nullptr);
    sqlite3_close(other);
    EXPECT_THAT(rows, ElementsAre("blob text eee", "moved text eee", "number text six", "other text ccc"));
}

TEST_F(KeyValueStoreTest, FlushInsideAFrameWaitsForItsEnd) {
    const auto dieInSecondFrame = [&] {
        Store::Open(Folder.Path());
        Store::BeginFrame();
        Store::Flush();
        Store::SetInt("coins", 1);
        Store::EndFrame();
        RunFrames(1);  // By whose end the first frame's commit has landed.
        Store::BeginFrame();
        Store::SetInt("coins", 2);
        Store::Flush();
    };
    waitpid(Fork(dieInSecondFrame), nullptr, 0);
    Store::Open(Folder.Path());
    EXPECT_EQ(Store::GetInt("coins"), 1);
}

// Frames hand their commits to the store's own thread, while other threads go on writing and reading in memory.
TEST_F(KeyValueStoreTest, ValuesWrittenFromOtherThreadsReachTheFile) {
    constexpr int Writes = 3000;
    Store::Open(Folder.Path());
    std::atomic<int> running = 2;
    const auto write = [&](const std::string& key) {
        for (int value = 1; value <= Writes; ++value) {
            Store::SetString(key, std::string(value % 300, 'x'));
            Store::SetInt(key + " count", value);
            Store::Flush();
            if (Store::GetInt(key + " count") < value) ADD_FAILURE() << key << " read back less than it wrote";
        }
        --running;
    };
    std::thread first(write, "first");
    std::thread second(write, "second");
    for (int frame = 0; running > 0 || frame < 3; ++frame) RunFrames(1);
    first.join();
    second.join();
    Store::Close();
    Store::Open(Folder.Path());
    for (const std::string key : {"first", "second"}) {
        EXPECT_EQ(Store::GetInt(key + " count"), Writes);
        EXPECT_EQ(Store::GetString(key), std::string(Writes % 300, 'x'));
    }
}

TEST_F(KeyValueStoreTest, ALongPlayCopiesItsLogIntoTheFileBetweenFrames) {
    Store::Open(Folder.Path());
    const fs::path file = Folder.Path() / "prefs.db";
    const auto sizeAtLaunch = fs::file_size(file);
    const auto play = [](int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            Store::BeginFrame();
            for (int index = 0; index < 20; ++index)
                Store::SetString(std::to_string(index), std::string(4000, static_cast<char>('a' + frame % 26)));
            Store::Flush();
            Store::EndFrame();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));  // The rest of a frame.
        }
    };
    play(60);
    // The copying runs beside the frames, so on a busy machine it may finish only after them, and the file may be
    // seen half grown.
    const auto grown = sizeAtLaunch + 20 * 4000;
    for (int wait = 0; wait < 1000 && fs::file_size(file) <= grown; ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_GT(fs::file_size(file), grown);
    // A copy that began while frames were still written leaves their end in the log, and on a busy machine one that
    // runs longer than a frame never catches up while they go on, so the player looks at a page for a while first.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    play(60);
    // The log is used again from its start once it has all been copied, so it never holds the whole play, which
    // takes more than a page for each value written.
    EXPECT_LT(fs::file_size(fs::path(file) += "-wal"), 120 * 20 * 4096);
}

TEST_F(KeyValueStoreTest, AKilledWriterLeavesTheEndOfSomeFrame) {
    constexpr int KeyCount = 40;
    const auto writeForEver = [&] {
        Store::Open(Folder.Path());
        for (int frame = Store::GetInt("0") + 1;; ++frame) {
            Store::BeginFrame();
            for (int key = 0; key < KeyCount; ++key) {
                Store::SetInt(std::to_string(key), frame);
                Store::SetString(fmt::format("filler {}", key), std::string(frame % 500, 'x'));
                Store::Flush();
            }
            Store::EndFrame();
        }
    };
    std::mt19937 random(1);
    int lastFrame = 0;
    for (int round = 0; round < 20 || lastFrame == 0; ++round) {
        const pid_t writer = Fork(writeForEver);
        usleep(random() % (3000 * (round + 1)));
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);

        Store::Open(Folder.Path());
        ASSERT_GE(Store::GetInt("0"), lastFrame);
        lastFrame = Store::GetInt("0");
        for (int key = 1; key < KeyCount; ++key) ASSERT_EQ(Store::GetInt(std::to_string(key)), lastFrame);
        Store::Close();
    }
    EXPECT_THAT(Log.Errors(), ElementsAre());
}

TEST_F(KeyValueStoreTest, ADamagedFileIsKeptAndTheGoodCopyTakesItsPlace) {
    SaveCoins(42);
    const std::string good = Folder.Read("prefs.db");
    int count = 0;
    for (const std::string& damaged : {std::string(5000, '#'), good.substr(0, good.size() / 2), std::string()}) {
        Folder.Write("prefs.db", damaged);
        Store::Open(Folder.Path());
        EXPECT_EQ(Store::GetInt("coins"), 42);
        Store::Close();
        EXPECT_EQ(Folder.Read(fmt::format("prefs.db.damaged-{}", ++count)), damaged);
        ASSERT_THAT(Log.Errors(), testing::SizeIs(count));
    }

    Folder.Write("prefs.db", std::string(5000, '#'));
    Folder.Write("prefs.db.bak", std::string(5000, '#'));
    SaveCoins(1);
    Store::Open(Folder.Path());
    EXPECT_EQ(Store::GetInt("coins"), 1);
}

TEST_F(KeyValueStoreTest, AFullDiskIsLoggedOnceAndTheSaveIsTriedAgain) {
    SaveCoins(1);
    const auto fillDiskThenFreeIt = [&] {
        Store::Open(Folder.Path());
        SetDiskFull(true);
        Store::SetInt("coins", 2);
        Store::Flush();
        RunFrames(100);
        SetDiskFull(false);
        RunFrames(100);
    };
    EXPECT_EQ(ErrorsLoggedBy(fillDiskThenFreeIt), 1);
    Store::Open(Folder.Path());
    EXPECT_EQ(Store::GetInt("coins"), 2);
}

// A frame's commit fails on the store's own thread while the next frame changes some of its keys and leaves others.
TEST_F(KeyValueStoreTest, AFrameWhoseCommitFailsIsSavedWholeByTheRetry) {
    const auto failOneFrame = [&] {
        Store::Open(Folder.Path());
        Store::SetString("kept", "1");
        Store::SetString("deleted", "1");
        Store::SetString("changed", "1");
        Store::SetString("back", "1");
        Store::Commit();
        SetDiskFull(true);
        Store::BeginFrame();
        Store::DeleteKey("deleted");
        Store::SetString("changed", "2");
        Store::DeleteKey("back");
        Store::SetString("new", "2");
        Store::SetString("new and gone", "2");
        Store::Flush();
        Store::EndFrame();
        Store::BeginFrame();
        Store::SetString("back", "3");
        Store::DeleteKey("new and gone");
        Store::EndFrame();
        SetDiskFull(false);
        RunFrames(40);
    };
    EXPECT_EQ(ErrorsLoggedBy(failOneFrame), 1);
    Store::Open(Folder.Path());
    const std::map<std::string, std::string> expected{{"kept", "1"}, {"deleted", "absent"}, {"changed", "2"},
                                                      {"back", "3"}, {"new", "2"},          {"new and gone", "absent"}};
    for (const auto& [key, value] : expected) EXPECT_EQ(Store::GetString(key, "absent"), value) << key;
}

TEST_F(KeyValueStoreTest, AReadOnlyFolderIsStillRead) {
    SaveCoins(42);
    fs::permissions(Folder.Path(), static_cast<fs::perms>(0555));
    const bool isRoot = geteuid() == 0;  // Whom permissions do not bind.
    if (isRoot && seteuid(65534) != 0) GTEST_SKIP() << "There is no other user to be.";
    Store::Open(Folder.Path());
    EXPECT_EQ(Store::GetInt("coins"), 42);
    EXPECT_THAT(Log.Errors(), ElementsAre()) << "the first commit says what it could not do";

    Store::SetInt("coins", 43);
    Store::Flush();
    Store::Flush();
    EXPECT_THAT(Log.Errors(), ElementsAre(HasSubstr("It will be tried again")));
    ASSERT_TRUE(!isRoot || seteuid(0) == 0);
    fs::permissions(Folder.Path(), fs::perms::owner_all);
    Store::Open(Folder.Path());
    EXPECT_EQ(Store::GetInt("coins"), 43);
}

TEST_F(KeyValueStoreTest, ASecondCopyIsTurnedAway) {
    const auto hold = [&] {
        Store::Open(Folder.Path());
        raise(SIGSTOP);
    };
    const pid_t first = Fork(hold);
    waitpid(first, nullptr, WUNTRACED);
    EXPECT_THAT([&] { Store::Open(Folder.Path()); }, testing::ThrowsMessage<IOError>(HasSubstr("already running")));
    kill(first, SIGKILL);
    waitpid(first, nullptr, 0);
    EXPECT_NO_THROW(Store::Open(Folder.Path()));
}

}  // namespace
}  // namespace Tavo
