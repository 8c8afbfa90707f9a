/*
 * Checks what the game stores, when it stores it, and what a new process finds afterwards. The
 * first tests look at single records, payments, pauses and snapshots within one process. The
 * Relaunch tests call Visit several times on one data folder: each visit plays in a child process
 * that quits or dies, so only what reached the disk passes to the next. Some of them block writing
 * for a while, to show that the game goes on and saves again once it can.
 */
#include <csignal>
#include <optional>

#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include "engine/assets/Resources.h"
#include "engine/platform/store/KeyValueStore.h"
#include "engine/scene/frame/Frame.h"
#include "engine/scene/frame/Tasks.h"
#include "game/Startup.h"
#include "game/core/business/BusinessBlockInfo.h"
#include "game/core/level/LevelManager.h"
#include "game/core/level/LevelSaveInfo.h"
#include "game/core/save/GameSaveData.h"
#include "game/core/save/SaveInfoDic.h"
#include "game/core/save/SaveInfoMatrix.h"
#include "game/core/save/SaveState.h"
#include "game/core/settings/AudioSetting.h"
#include "tests/support/game/GameTest.h"

namespace Tavo::Game {
namespace {

struct CellInfo : SaveInfoMatrix<CellInfo> {
    int Height = 0;

    // Runs once X and Y are set, and only for a record that is not stored yet: (5, -2) starts with
    // 3.
    void SetDefaultValue() override { Height = X + Y; }
    static void Describe(TypeBuilder<CellInfo>& type) {
        type.Base<SaveInfoMatrix>().Field("Height", &CellInfo::Height);
    }
};

struct ChestInfo : SaveInfoDic<ChestInfo> {
    // Puts the number of the current level into the key, so each level has its own chest.
    bool SaveByLevel() const override { return true; }
};

class SaveTest : public Testing::GameTest {
protected:
    static std::string Stored(const std::string& key) {
        return KeyValueStore::GetString(std::string(Data::Persistent::SaveData::DefaultModuleName) + "." + key);
    }
};

TEST_F(SaveTest, ARecordIsStoredAsJsonUnderItsClassAndKeyOnceItIsSaved) {
    Launch();
    const auto level = LevelSaveInfo::GetInfo(3);
    EXPECT_EQ(level->PreviousInfo()->NextInfo(), level);
    // An absent key reads as an empty string: getting a record creates it in memory but writes
    // nothing.
    EXPECT_EQ(Stored("LevelSaveInfo_3"), "");
    level->Pass();
    EXPECT_EQ(Stored("LevelSaveInfo_3"), R"({"SaveByLevel":false,"IsLock":true,"IsPass":true,"SelectSeedType":null,)"
                                         R"("SceneProductList":[],"TrainProductList":[],"Index":3})");

    const auto cell = CellInfo::GetInfo(5, -2);
    EXPECT_EQ(cell->Height, 3);
    cell->Height = 0;
    cell->Save();
    EXPECT_EQ(cell->SaveKey, "CellInfo_5_-2");
    // These records are not shared: each call builds a new one from what is stored, unlike the
    // level records above, where the same object comes back.
    EXPECT_NE(CellInfo::GetInfo(5, -2), cell);
    // The stored zero must win over the default of 3.
    EXPECT_EQ(CellInfo::GetInfo(5, -2)->Height, 0) << "defaults are for new records only";
    Data::Persistent::SaveData::SetType(Data::Persistent::SaveType::Serialization);
    cell->Height = 4;
    cell->Save();
    // The other store still holds a height of 0, so the 4 can only come from this one.
    Data::Persistent::SaveData::Release();
    EXPECT_EQ(CellInfo::GetInfo(5, -2)->Height, 4) << "a record is serializable";
    Data::Persistent::SaveData::SetType(Data::Persistent::SaveType::Prefs);

    const auto chest = ChestInfo::GetInfo("a_b", true);
    LevelManager::Ins()->LevelStart(2);
    // A record keeps the key it was made with, even after the level changes.
    EXPECT_EQ(chest->SaveKey, "ChestInfo_01_a_b");
    EXPECT_EQ(ChestInfo::GetInfo("a_b", true)->SaveKey, "ChestInfo_02_a_b");
}

TEST_F(SaveTest, AnUnlockTakesNoMoreThanRemainsAndKeepsAFractionalPayment) {
    BusinessBlockInfo::GetInfo(0)->UnLockWithSpent(Decimal::Parse("12.25"));
    // Dropping the records in memory makes the next line read the payment back from the store,
    // fraction included.
    BusinessBlockInfo::Clear();
    const auto info = BusinessBlockInfo::GetInfo(0);
    EXPECT_EQ(info->RemainCost(), Decimal::Parse("62.75"));
    EXPECT_TRUE(info->IsLock());

    info->UnLockWithSpent(1000);
    EXPECT_TRUE(info->IsUnLock());
    // The block costs 12.25 + 62.75 = 75, so of the 100 coins at the start 25 remain, although
    // 1000 was offered.
    EXPECT_EQ(Coins(), 25);

    SetCoins(499);
    info->NextInfo()->UnLockWithSpent(1);
    // Paying 1 of the 499 leaves 498, which is too little. The later try, with 500, takes them
    // all.
    EXPECT_FALSE(info->NextInfo()->UnLockImmediately());
    SetCoins(500);
    EXPECT_TRUE(info->NextInfo()->UnLockImmediately());
    EXPECT_EQ(Coins(), 0);
}

TEST_F(SaveTest, PausingAndResumingEachSaveTheLevel) {
    Launch();
    // Each pass sets another seed, so the stored text can only come from that pass's own save.
    for (const auto& [isPaused, seed] : {std::pair{true, "Corn"}, {false, "Wheat"}}) {
        EntityBase::CurrentLevelInfo()->SelectSeedType = seed;
        Application::SetPaused(isPaused);
        EXPECT_THAT(Stored("LevelSaveInfo_1"), testing::HasSubstr(seed));
    }
    EXPECT_EQ(Stored("SaveSlotData"), R"({"Key":"SaveSlotData"})");
}

TEST_F(SaveTest, OverlappingSnapshotsEndWithTheNewestAndAFailedOneKeepsIt) {
    int done = 0;
    const auto save = [&] {
        WallTime = WallTime.AddDays(1);
        GameSaveData::SaveAsync([&] { ++done; });
        // Dropping the data straight after the call shows that the snapshot no longer needs it,
        // and makes Load read the file instead of memory.
        GameSaveData::Data = nullptr;
    };
    const auto finish = [&] {
        Tasks::WaitForAll();
        // The callbacks run in a frame of the game, so waiting for the tasks alone would not count
        // them.
        RunFrames();
    };
    EXPECT_FALSE(GameSaveData::Load());
    for (int day = 0; day < 10; ++day) save();
    finish();
    EXPECT_EQ(done, 10);
    // Ten saves move the clock from the 15th to the 25th. The last one has to win, in whatever
    // order the writes end.
    EXPECT_EQ(GameSaveData::Load()->Time.Day(), 25);

    // A process that may not write files any more stands in for a full disk.
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // Only the soft limit drops. With the hard limit kept, the process may raise it again below.
    const rlimit none{0, limit.rlim_max};
    // The signal would end the process by default; when it is ignored, the write fails with an
    // error instead.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &none);
    save();
    // The write has to end while the limit still holds, or it could succeed after all.
    Tasks::WaitForAll();
    setrlimit(RLIMIT_FSIZE, &limit);
    finish();
    // A failed save never calls back, and the file of the 25th outlives the lost one of the 26th.
    EXPECT_EQ(done, 10);
    EXPECT_THAT(LogLines.back(), testing::HasSubstr("[Save Failed]"));
    EXPECT_EQ(GameSaveData::Load()->Time.Day(), 25);
}

void RunGameFrames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        Frame::Run(0.02f);
        // Lets the background work of one frame end before the next begins, so that the outcome
        // does not depend on thread timing.
        Tasks::WaitForAll();
    }
}

/// Launches the small game in a process of its own, plays, and quits, or dies as a killed process does with the
/// errors that it was to log.
void Visit(const Testing::TempFolder& data, void (*play)(), std::optional<int> killedWithErrors = {}) {
    const auto run = [&] {
        StartupOptions options;
        options.DataFolder = data.Path();
        StartGame(options, [] { Resources::AddFolder(Testing::GameTest::SmallContent); });
        RunGameFrames(2);
        play();
        // Leaves without stopping the engine or running exit handlers, so nothing is saved on the
        // way out. Failed checks in the child reach the parent only through this exit code, which
        // is 0 when they all held and the error count matches.
        if (killedWithErrors) std::_Exit(testing::Test::HasFailure() || Logger::ErrorCount() != *killedWithErrors);
        StopEngine();
        std::exit(testing::Test::HasFailure() || Logger::ErrorCount() > 0);
    };
    EXPECT_EXIT(run(), testing::ExitedWithCode(0), "");
}

TEST(Setting, IsNullWhenNeitherItNorTheABTestsHaveAnAsset) {
    // Without a running engine there are no assets at all.
    EXPECT_FALSE(AudioSetting::Ins());
}

TEST(Relaunch, FindsCoinsLevelsAndRecordsAgain) {
    const Testing::TempFolder data;
    // Static, because Visit takes plain function pointers, and a lambda that captures cannot
    // become one.
    static const auto capacity = [] {
        return UpgradeManager::Ins()->GetInfo(RowClassNamed("PlayerCapacityData"), "01");
    };
    Visit(data, [] {
        EXPECT_TRUE(capacity()->Upgrade());
        SaveManager::Ins()->Coin.SetValue(SaveManager::Ins()->Coin + Decimal::Parse("0.1"));
        SaveState::SetInt("Hints", 3);
        EntityBase::CurrentLevelInfo()->Pass();
        LevelManager::Ins()->NextLevel();
        // Set after the last explicit save, so only quitting can store it.
        EntityBase::CurrentLevelInfo()->SelectSeedType = "Corn";
    });
    Visit(data, [] {
        EXPECT_EQ(SaveManager::Ins()->LaunchCount, 2);
        // The upgrade takes 50 of the 100 coins, and 0.1 comes on top. Parsing the text keeps the
        // tenth exact.
        EXPECT_EQ(SaveManager::Ins()->Coin, Decimal::Parse("50.1"));
        EXPECT_EQ(SaveState::GetInt("Hints"), 3);
        EXPECT_EQ(capacity()->Level, 2);
        EXPECT_EQ(EntityBase::CurrentLevel()->Index, 2);
        EXPECT_EQ(EntityBase::CurrentLevelInfo()->SelectSeedType, "Corn") << "saved by quitting";
        EXPECT_TRUE(LevelSaveInfo::GetInfo(1)->IsPass);
    });
}

TEST(Relaunch, AfterACrashFindsTheLastMomentThatADiskWithRoomAgainTook) {
    const Testing::TempFolder data;
    Visit(
        data,
        [] {
            rlimit limit{};
            getrlimit(RLIMIT_FSIZE, &limit);
            const rlimit none{0, limit.rlim_max};
            std::signal(SIGXFSZ, SIG_IGN);
            setrlimit(RLIMIT_FSIZE, &none);
            SaveManager::Ins()->Coin.SetValue(SaveManager::Ins()->Coin + 5);
            EntityBase::CurrentLevelInfo()->SelectSeedType = "Corn";
            RunGameFrames(150);  // Three seconds of moments that fail.
            setrlimit(RLIMIT_FSIZE, &limit);
            // At 0.02 s a frame this is 1.2 s, longer than the 30 frames after which a failed
            // commit is tried again.
            RunGameFrames(60);
        },
        1);
    Visit(data, [] {
        EXPECT_EQ(SaveManager::Ins()->Coin, 105) << "the 100 that the small game starts with, and 5";
        EXPECT_EQ(EntityBase::CurrentLevelInfo()->SelectSeedType, "Corn") << "kept with the moment, not by quitting";
    });
}

/// Gives up the power to write where a folder's mode forbids it, which root has, for this thread and the processes and
/// threads that it starts. False when that cannot be done.
bool KeepFolderModes() {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct capabilities[_LINUX_CAPABILITY_U32S_3]{};
    if (syscall(SYS_capget, &header, capabilities) != 0) return false;
    // Clears only the effective bit and leaves the rest as read. For a user who never had it this
    // changes nothing, and the call still succeeds.
    capabilities[0].effective &= ~(1U << CAP_DAC_OVERRIDE);
    return syscall(SYS_capset, &header, capabilities) == 0;
}

TEST(Relaunch, AfterACrashFindsTheFirstMomentThatAFolderWritableAgainTook) {
    namespace fs = std::filesystem;
    ASSERT_TRUE(KeepFolderModes());
    const Testing::TempFolder data;
    static fs::path folder;
    // Assigned apart from the declaration, since a static is initialized once and a repeated run
    // gets another folder.
    folder = data.Path();
    static const auto setWritable = [](bool writable) {
        fs::permissions(folder, writable ? fs::perms::owner_all : fs::perms::owner_read | fs::perms::owner_exec);
    };
    // Lets the game set up its files while the folder can still be written.
    Visit(data, [] {});
    setWritable(false);
    // Creating a folder, or finding it there without an error, means that the mode is not
    // enforced. The mode is restored before skipping, so that the folder can be removed.
    if (std::error_code made; fs::create_directory(folder / "probe", made) || !made) {
        setWritable(true);
        GTEST_SKIP() << "This file system lets a folder be written whatever its mode says.";
    }

    Visit(
        data,
        [] {
            RunGameFrames(150);  // Three seconds of moments that fail.
            EXPECT_EQ(Logger::ErrorCount(), 1);

            // Play goes on, and the first commit that the folder takes holds the whole of its own frame.
            setWritable(true);
            bool isCommitting = false;
            // Raised in the saving stage of the very frame whose commit is due, which ends the
            // loop after that frame.
            Frame::Subscribe(FrameStage::Saving, [&] { isCommitting = KeyValueStore::IsCommitDue(); });
            for (int frame = 1; !isCommitting; ++frame) {
                ASSERT_LE(frame, 30) << "a failed commit is tried again 30 frames later";
                // Coins and seed carry the same number, so a commit that mixed two frames would
                // show. If the seventh frame is committed, the next visit finds 207 and Seed7.
                SaveManager::Ins()->Coin.SetValue(200 + frame);
                EntityBase::CurrentLevelInfo()->SelectSeedType = fmt::format("Seed{}", frame);
                RunGameFrames(1);
            }
            RunGameFrames(1);  // By whose end that commit has landed.
        },
        1);
    Visit(data, [] {
        const int frame = static_cast<int>(SaveManager::Ins()->Coin.Value() - 200);
        // Without any commit the coins would still be 100, which gives -100 here.
        EXPECT_GT(frame, 0);
        EXPECT_EQ(EntityBase::CurrentLevelInfo()->SelectSeedType, fmt::format("Seed{}", frame));
    });
}

}  // namespace
}  // namespace Tavo::Game
