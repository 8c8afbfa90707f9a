/*
 * Checks that saved values survive from one run to the next and that the three back ends, Prefs,
 * Json and Serialization, behave as laid down. SaveData holds its back end, its encryption setting
 * and its loaded modules for the whole process, so the tests across launches run each launch in a
 * child process of its own. The other tests share one engine fixture and call Release or SetType
 * where they need the memory dropped. They look at the stored text and files, at damaged data, at
 * values that cannot be written and at asynchronous work.
 */
#include "framework/data/store/SaveData.h"

#include <limits>

#include <sys/wait.h>
#include <unistd.h>

#include "engine/platform/store/KeyValueStore.h"
#include "engine/reflect/BinarySerializer.h"
#include "engine/scene/frame/Tasks.h"
#include "framework/data/samples/SaveTest.h"
#include "tests/support/EngineTest.h"

namespace Tavo::Data::Persistent {
namespace {

using testing::HasSubstr;
using testing::SizeIs;

enum class Phase : std::int16_t { Grass = 10, Plow = 20 };

struct Area : Object {
    Decimal Spent;
    double Share = 0;
    std::optional<std::string> Seed;

    static void Describe(TypeBuilder<Area>& type) {
        // The mark is what lets the Serialization back end store an Area.
        type.Attribute(SerializableAttribute{})
            .Field("Spent", &Area::Spent)
            .Field("Share", &Area::Share)
            .Field("Seed", &Area::Seed);
    }
};

struct BackEnd {
    SaveType Type;
    bool Encrypt;
};

const auto AllBackEnds = testing::Values(
    BackEnd{SaveType::Prefs, false}, BackEnd{SaveType::Prefs, true}, BackEnd{SaveType::Json, false},
    BackEnd{SaveType::Json, true}, BackEnd{SaveType::Serialization, false}, BackEnd{SaveType::Serialization, true});

/// Runs the game's start-up and then `play` in a child process, which ends without any shutting down.
void Launch(const Testing::TempFolder& folder, BackEnd backEnd, const std::function<void()>& play) {
    // The parent never starts the engine, so each child begins from the same untouched state, and
    // the folder is what links one launch to the next.
    const pid_t child = fork();
    if (child == 0) {
        try {
            StartupOptions options;
            options.DataFolder = folder.Path();
            options.AssetFolder = "assets";
            StartEngine(options);
            SaveData::SetType(backEnd.Type);
            SaveData::SetEncryptSave(backEnd.Encrypt);
            play();
        } catch (const std::exception& error) {
            // An exception must not leave this function in the child, or the child would go on
            // running the parent's test.
            ADD_FAILURE() << ToString(error);
        }
        // _exit does not flush the standard streams, so failure messages still in the buffer would
        // be lost.
        std::fflush(stdout);
        // A failure noted in the child is unknown to the parent, so it travels as the exit code.
        // An error in the log counts as a failure too.
        _exit(testing::Test::HasFailure() || Logger::ErrorCount() > 0);
    }
    // A wait that fails leaves this at -1, which the check below reports. Zero means that the
    // child ended normally with code 0.
    int status = -1;
    waitpid(child, &status, 0);
    EXPECT_EQ(status, 0);
}

using SaveDataAcrossLaunches = testing::TestWithParam<BackEnd>;

TEST_P(SaveDataAcrossLaunches, KeepsWhatWasSaved) {
    const Testing::TempFolder folder;
    const Decimal spent = Decimal::Parse("1234567890.120");
    Launch(folder, GetParam(), [&] {
        Area area;
        area.Spent = spent;
        area.Share = 0.123456789012345;
        area.Seed = "";
        SaveData::Set("Area", area);
        SaveData::Set("Stack", List<int>{1, 2});
        SaveData::Set("Money", Security::cInt(7));
        SaveData::Set("Done", true);
        SaveData::Set("Phase", Phase::Plow);
        SaveData::Set("Other", "dotted.key", "玉米");
        // A third needs more than seven digits: 0.3333333 reads back as the neighbouring float,
        // and the exact comparison in the last launch would fail.
        SaveData::Set("Third", 1.0f / 3);
        SaveData::Set("Gone", 1);
        SaveData::Save();
    });
    // This launch meets few of the types in the module, and must not lose the others.
    Launch(folder, GetParam(), [&] {
        SaveData::Delete("Gone");
        SaveData::Save();
    });
    Launch(folder, GetParam(), [&] {
        const auto area = SaveData::Get<Shared<Area>>("Area");
        // The text also shows the trailing zero of 1234567890.120, which has to be kept.
        EXPECT_EQ(area->Spent.ToString(), spent.ToString());
        EXPECT_EQ(area->Share, 0.123456789012345);
        EXPECT_EQ(area->Seed, "");
        EXPECT_EQ(SaveData::Get<List<int>>("Stack"), (List<int>{1, 2}));
        EXPECT_EQ(SaveData::Get("Money", Security::cInt(0)).Value(), 7);
        EXPECT_TRUE(SaveData::Get("Done", false));
        EXPECT_EQ(SaveData::Get("Phase", Phase::Grass), Phase::Plow);
        EXPECT_EQ(SaveData::Get<std::string>("Other", "dotted.key", ""), "玉米");
        EXPECT_EQ(SaveData::Get("Third", 0.0f), 1.0f / 3);
        // The stored value was 1, so 5 proves that the deletion in the second launch was saved.
        EXPECT_EQ(SaveData::Get("Gone", 5), 5);
    });
}

INSTANTIATE_TEST_SUITE_P(, SaveDataAcrossLaunches, AllBackEnds, [](const auto& info) {
    // The suffix keeps the two entries of one save type apart, since the names of the cases must
    // differ.
    return Value(info.param.Type).ToString() + (info.param.Encrypt ? "Enciphered" : "");
});

using SaveDataTest = Testing::EngineTest;

TEST_F(SaveDataTest, PrefsHoldsInvariantTextUnderModuleAndKey) {
    // German text has a comma as its decimal mark. If the current culture were used for storing,
    // the first value would be "1,5".
    Culture::SetCurrent("de-DE");
    SaveData::SetValue("M", "Float", 1.5f);
    SaveData::Set("M", "Bool", true);
    SaveData::Set("M", "Enum", Phase::Plow);
    SaveData::Set("M", "Empty", "");
    EXPECT_EQ(KeyValueStore::GetString("M.Float"), "1.5");
    EXPECT_EQ(KeyValueStore::GetString("M.Bool"), "True");
    EXPECT_EQ(KeyValueStore::GetString("M.Enum"), "20");
    // Prefs treats an empty string as missing and gives the default. The Json back end gives back
    // the empty string instead.
    EXPECT_EQ(SaveData::Get<std::string>("M", "Empty", "default"), "default");
    // The key is there but "True" is no number, so the result is 0 and not the default of 5.
    EXPECT_EQ(SaveData::Get("M", "Bool", 5), 0);

    SaveData::SetEncryptSave(true);
    EXPECT_EQ(SaveData::Get("M", "Float", 0.0f), 0);
    SaveData::Set("M", "Secret", 1);
    // With encryption on, the key does not appear under its plain name either.
    EXPECT_FALSE(KeyValueStore::HasKey("M.Secret"));
}

TEST_F(SaveDataTest, PrefsNamesAnObjectThatCannotBeRead) {
    // The object breaks off after its first name, so it can be found but not parsed. The caller
    // gets the very fallback passed in, along with one error and a line that names the key.
    KeyValueStore::SetString("M.Area", R"({"Spent":)");
    const auto fallback = MakeShared<Area>();
    EXPECT_EQ(SaveData::Get("M", "Area", fallback), fallback);
    EXPECT_THAT(TakeErrors(), SizeIs(1));
    EXPECT_THAT(LogLines, testing::Contains("The saved M.Area cannot be read and starts afresh."));
}

TEST_F(SaveDataTest, PrefsHasNoModulesOfItsOwn) {
    const std::pair<std::function<void()>, std::string> cases[] = {
        {[] { SaveData::Load(); }, "load"},
        {[] { SaveData::LoadAsync([] { FAIL(); }); }, "async load"},
        {[] { SaveData::SaveAsync("M", [] { FAIL(); }); }, "async save"},
        {[] { SaveData::Clear("M"); }, "clear with module"}};
    for (const auto& [operation, what] : cases)
        EXPECT_THAT(operation, testing::ThrowsMessage<Error>("SaveData - Prefs not support " + what + "!"));

    // Clearing Prefs empties the whole store, including this key, which was not written through
    // SaveData.
    KeyValueStore::SetInt("Foreign", 1);
    SaveData::Clear();
    EXPECT_FALSE(KeyValueStore::HasKey("Foreign"));
}

TEST_F(SaveDataTest, AnObjectThatCannotBeWrittenLeavesTheOldOneAndNullRemovesIt) {
    for (const SaveType type : {SaveType::Prefs, SaveType::Json}) {
        SaveData::SetType(type);
        SaveData::Set("Key", List<float>{1});
        // JSON has no infinity, so this Set logs one error and leaves the list stored just before
        // it.
        SaveData::Set("Key", List<float>{std::numeric_limits<float>::infinity()});
        EXPECT_THAT(TakeErrors(), SizeIs(1));
        EXPECT_EQ(SaveData::Get<List<float>>("Key"), List<float>{1});
        // Storing a null object removes the key, so the next Get falls back to its default.
        SaveData::SetObject("Key", Shared<Area>());
        EXPECT_EQ(SaveData::Get("Key", List<float>{2}), List<float>{2});
    }
}

TEST_F(SaveDataTest, AModuleIsOneFileInTheSaveFolder) {
    SaveData::SetType(SaveType::Json);
    SaveData::Set("abc", "Count", 4);
    SaveData::Set("abc", "Empty", "");
    SaveData::Save();
    // The number is stored as quoted text.
    EXPECT_EQ(DataFolder.Read("Save/abc.sav"), "{\n\t\"Count\" : \"4\",\n\t\"Empty\" : \"\"\n}");
    EXPECT_EQ(SaveData::Get<std::string>("abc", "Empty", "default"), "");
    // The module's name becomes a file name, so one that leads out of the save folder is refused.
    EXPECT_THROW(SaveData::Set("../abc", "Count", 1), ArgumentError);

    SaveData::Set("abc", "Count", 5);
    // Release drops the loaded module with its unsaved 5, and the next Get reads the file again
    // and finds 4.
    SaveData::Release();
    EXPECT_EQ(SaveData::Get("abc", "Count", 0), 4);

    SaveData::SetEncryptSave(true);
    SaveData::Save("abc");
    // With encryption on, the module goes to a file whose name does not show the module's, beside
    // the plain abc.sav. Clearing the module in this state leaves the plain file alone.
    EXPECT_THAT(DataFolder.Read("Save/900150983cd24fb0d6963f7d28e17f72.sav"), testing::Not(HasSubstr("Count")));
    SaveData::Clear("abc");
    EXPECT_TRUE(exists(SaveData::SavePath() / "abc.sav"));
    DataFolder.Write("Save/stray.txt", "x");
    // Clearing without a module empties the folder, down to files that are no modules.
    SaveData::Clear();
    EXPECT_TRUE(is_empty(SaveData::SavePath()));
}

TEST_F(SaveDataTest, ADamagedFileThrowsAndIsNeverOverwritten) {
    for (const SaveType type : {SaveType::Json, SaveType::Serialization}) {
        // The first text is cut off. The second is well-formed JSON but an array, where a module
        // has to be an object.
        for (const char* content : {"{\"cut", "[1]"}) {
            SaveData::SetType(type);
            DataFolder.Write("Save/M.sav", content);
            EXPECT_THROW(SaveData::Get("M", "Key", 0), Error);
            // Save must fail too: if the unreadable module counted as empty, saving would replace
            // the user's data with nothing.
            EXPECT_THROW(SaveData::Save("M"), Error);
            EXPECT_EQ(DataFolder.Read("Save/M.sav"), content);
        }
    }
}

TEST_F(SaveDataTest, SerializationKeepsEachValuesType) {
    SaveData::SetType(SaveType::Serialization);
    // This stream is sound but holds a string instead of a module, and the calls below must work
    // in spite of it.
    DataFolder.Write("Save/Furrow.sav", TextOf(BinarySerializer::Serialize("not a module")));
    SaveData::SetValue("Count", 7);
    // GetValue converts the stored int to the wider type, while GetObject demands the type that
    // was stored and throws for any other.
    EXPECT_EQ(SaveData::GetValue<std::int64_t>("Count"), 7);
    EXPECT_THROW(SaveData::GetObject<std::int64_t>("Count"), InvalidCastError);
    EXPECT_THROW(SaveData::GetObject<std::string>("Count"), InvalidCastError);
    // Set takes the object without complaint, and the refusal comes when it has to be written.
    SaveData::Set("Unmarked", MakeShared<Object>());
    EXPECT_THROW(SaveData::Save(), SerializationError);
}

TEST_F(SaveDataTest, AsyncWorkReportsOnTheMainThreadUnlessItFails) {
    int done = 0;
    const auto finish = [&] {
        // Both steps are needed, in this order: the work has to end first, and its callback then
        // runs in a frame on the main thread.
        Tasks::WaitForAll();
        RunFrames();
    };
    SaveData::SetType(SaveType::Json);
    SaveData::Set("Count", 4);
    // Adds 1 on the main thread and 0 on another, so the count checks the thread as well as the
    // call.
    SaveData::SaveAsync([&] { done += Tasks::IsMainThread(); });
    SaveData::SetType(SaveType::Serialization);  // Drops the back end that is at work.
    finish();
    EXPECT_EQ(done, 1);
    SaveData::SaveAsync(Action());  // Nobody to tell.
    finish();

    SaveData::LoadAsync([&] { ++done; });  // The file holds JSON.
    finish();
    // The failed load does not call back, so the count stays at 1, and the failure shows as one
    // logged error.
    EXPECT_EQ(done, 1);
    EXPECT_THAT(TakeErrors(), SizeIs(1));
}

TEST_F(SaveDataTest, TheSampleSavesAPlayerWithItsIcon) {
    Spawn<Sample::SaveTest>();
    RunFrames();
    SaveData::Release();
    // The action is set before any frame runs, so the sample finds it when it starts. The Release
    // above makes this second sample read the file instead of what the first one left in memory.
    Spawn<Sample::SaveTest>()->Action = Sample::SaveTest::TestType::Load;
    RunFrames();

    EXPECT_THAT(LogLines, testing::IsSupersetOf({"Save Success", "Load Success"}));
    // Five extra spaces bring the one-letter name to the width of a name with six characters, such
    // as Player.
    EXPECT_THAT(DataFolder.Read("Save/Furrow.sav"), HasSubstr("\"C\"      : {\n\t\t\"Value\" : 2\n\t}"));
    const auto player = SaveData::Get<Shared<Sample::SaveTest::PlayerData>>("Player");
    EXPECT_EQ(player->Icon->Width(), 128);
    EXPECT_EQ(player->Equips.Count(), 2);
}

}  // namespace
}  // namespace Tavo::Data::Persistent
