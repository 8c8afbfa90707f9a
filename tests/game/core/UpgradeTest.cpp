/*
 * Follows upgrade tables from CSV text to the values that a game object ends up with. Text is
 * parsed into typed rows, the manager finds the table for a row type and prefix, and the info it
 * returns steps through the rows by a saved level. Collections and references build on that info:
 * one writes row values into an entity's fields, the other exposes the current row. Tests that
 * bring their own tables write them before asking for the data.
 */
#include "engine/assets/Resources.h"
#include "engine/reflect/Registry.h"
#include "framework/data/store/SaveData.h"
#include "game/core/level/Level.h"
#include "game/core/level/LevelData.h"
#include "game/core/level/LevelManager.h"
#include "game/core/save/SaveManager.h"
#include "game/core/upgrade/UpgradeInfoReference.h"
#include "game/core/upgrade/UpgradeManager.h"
#include "game/core/upgrade/UpgradePropertyCollection.h"
#include "game/core/upgrade/UpgradeTable.h"
#include "tests/support/game/GameTest.h"

namespace Tavo::Game {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

struct TestRow : CostUpgradeData {
    // Starts as true so that a cell which reads as false visibly overwrites it.
    bool Flag = true;
    Color Tint;
    Vector3 Offset;
    GameEvent Event{};
    Shared<TextAsset> Notes;

    static void Describe(TypeBuilder<TestRow>& type) {
        type.Base<CostUpgradeData>()
            .Field("Flag", &TestRow::Flag)
            .Field("Tint", &TestRow::Tint)
            .Field("Offset", &TestRow::Offset)
            .Field("Event", &TestRow::Event)
            .Field("Notes", &TestRow::Notes);
    }
};

class UpgradeTest : public Testing::GameTest {
protected:
    static List<Shared<UpgradeData>> Parse(std::string text) {
        TextAsset table(std::move(text));
        table.SetName("Prices");
        return ParseUpgradeTable(table, TypeOf<TestRow>(), "01");
    }

    Ref<UpgradeManager> Manager = UpgradeManager::Ins();
};

TEST_F(UpgradeTest, TableCellsTakeTheirFieldsTypes) {
    // The first row has nine cells under eight headers, and the surplus one is dropped. The blank
    // line yields no row, which leaves two.
    const auto rows = Parse("ID,Value,Flag,Tint,Offset,Event,Notes,Description\r\n"
                            "1,2.5,TRUE,#ff0000,(1 2 3),1000,Config/LevelData, a b ,extra\r\n\r\n"
                            "2,,1,nonsense,,,,\n");
    ASSERT_EQ(rows.Count(), 2);
    const TestRow& full = *rows[0].As<TestRow>();
    EXPECT_EQ(full.IntValue(), 2);
    EXPECT_TRUE(full.Flag);
    EXPECT_EQ(full.Tint, Color::Red());
    EXPECT_EQ(full.Offset, Vector3(1, 2, 3));
    EXPECT_EQ(full.Event, GameEvent::Upgrade);
    EXPECT_EQ(full.Notes, Resources::Load<TextAsset>("Config/LevelData"));
    EXPECT_EQ(full.Description, " a b ");
    EXPECT_FALSE(full.IsMaxLevel);

    const TestRow& sparse = *rows[1].As<TestRow>();
    // Only the cell decides: "1" does not count as true, and the unreadable colour beside it
    // becomes transparent black instead of an error.
    EXPECT_FALSE(sparse.Flag);
    EXPECT_EQ(sparse.Tint, Color(0, 0, 0, 0));
    EXPECT_TRUE(sparse.IsMaxLevel) << "although a line feed follows";
    // The empty first line is taken as the header, so no column is named and the 7 never reaches
    // ID.
    EXPECT_EQ(Parse("\nID\n7")[1]->ID, 0) << "only the very first line is a header";
}

TEST_F(UpgradeTest, ATableMayStartWithAByteOrderMark) {
    // An unknown column is an error, so a mark left stuck to "ID" would spoil the first header.
    WriteAsset("Config/Marked/LevelData.csv", "\uFEFFID,Value\n1,42\n");
    EXPECT_EQ(Manager->GetData<LevelData>(0, "Marked")->Value, 42);
}

TEST_F(UpgradeTest, ABadTableSaysWhere) {
    for (const auto& [text, place] : {std::pair{"ID,Price\n1,2", "line 1, column 2"},
                                      {"ID,Value,CostCoin\n1,2,3\n\n2,3", "line 4, column 3"},
                                      {"ID,Value\none,2", "line 2, column 1"},
                                      {"ID,Offset\n1,(1 2)", "line 2, column 2"}})
        EXPECT_THAT([table = text] { Parse(table); },
                    ThrowsMessage<FormatError>(HasSubstr(std::string("Prices, ") + place)));
}

TEST_F(UpgradeTest, PaysForTheRowThatItLeavesAndKeepsALevelForEachPrefix) {
    WriteAsset("Config/TestRow.csv", "ID,Value,CostCoin,CostDiamond\n1,10,50,0\n2,20,0,3\n3,30,0,0\n");
    const UpgradeInfoOf<TestRow> info = Manager->GetInfo<TestRow>("01");
    // The first row costs 50 coins, so 49 must be refused and 50 must be spent to the last one.
    SetCoins(49);
    EXPECT_FALSE(info->Upgrade());
    SetCoins(50);
    EXPECT_TRUE(info->Upgrade());
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(Data::Persistent::SaveData::GetValue("01_TestRow", 0), 2);

    EXPECT_FALSE(info->Upgrade()) << "a diamond short";
    // Forcing skips the price of 3 diamonds: the level moves on and the 2 diamonds stay.
    EXPECT_TRUE(info->ForceUpgrade());
    EXPECT_EQ(SaveManager::Ins()->Diamond, 2);
    // The third row is the last, so there is nothing to move to, paid or forced.
    EXPECT_FALSE(info->Next());
    EXPECT_FALSE(info->Upgrade() || info->ForceUpgrade());

    EXPECT_EQ(Manager->GetInfo<TestRow>("02")->Current(), info->GetData(0));
    // A saved level can outlive its table: with 9 stored and three rows left, the current row is
    // the last one, worth 30.
    info->Level().SetValue(9);
    EXPECT_EQ(Manager->GetInfo(TypeOf<TestRow>(), "01")->Current()->Value, 30) << "a table that has lost rows";
    EXPECT_EQ(info[9]->Value, 30);
    EXPECT_THROW((*Manager->GetInfo(TypeOf<TestRow>(), "01"))[9], MissingKeyError) << "the plain form has no bound";
}

TEST_F(UpgradeTest, LooksInTheLevelsFolderAndThenInTheCommonOne) {
    // No table for this row type has been written, so the info comes back empty and the failure is
    // logged once.
    EXPECT_FALSE(Manager->GetInfo<TestRow>("01"));
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("TextAsset 01 TestRow Is NULL"));

    WriteAsset("Config/03/LevelData.csv", "ID,Value\n1,3");
    EXPECT_EQ(Manager->GetData<LevelData>(0, "03")->Value, 3);
    // Nothing was written for "04", so the common table answers.
    EXPECT_EQ(Manager->GetData<LevelData>(99, "04")->Value, 20);
}

struct Engineer : EntityBase {
    int Hands = 0;
    float Pace = 0;

    // These names are what a property's field string has to match.
    static void Describe(TypeBuilder<Engineer>& type) {
        type.Base<EntityBase>().Field("Hands", &Engineer::Hands).Field("Pace", &Engineer::Pace);
    }
};

TEST_F(UpgradeTest, ACollectionFollowsUpgradesAndFindsEachLevelsOwnTable) {
    Registry::Register<Engineer, TestRow>();
    WriteAsset("Config/01/Crew/Boss/TestRow.csv", "ID,Value\n1,1.5\n2,3.5");
    WriteAsset("Config/02/Crew/Boss/TestRow.csv", "ID,Value\n1,70");
    WriteAsset("Fixed.csv", "ID,Value\n1,0.25");
    Launch();
    const auto owner = Spawn<Engineer>();
    const auto collection = Spawn<UpgradePropertyCollection>();
    collection->AssetPath = "Crew/Boss";
    collection->SaveByLevel = true;
    // The row object only tells the property which type to read; a null asset makes the collection
    // find the table through its path.
    const auto bind = [&](std::string field, Shared<UpgradeData> row, Shared<TextAsset> asset) {
        UpgradeProperty& property = *collection->PropertyList.Add(MakeShared<UpgradeProperty>());
        std::tie(property.Property, property.Type, property.Asset) = std::tuple(field, row, asset);
    };
    bind("Hands", MakeShared<TestRow>(), nullptr);
    // This table is handed over directly, so it has no info to upgrade and gives 0.25 in whichever
    // level is running.
    bind("Pace", MakeShared<LevelData>(), Resources::Load<TextAsset>("Fixed"));

    collection->Init(owner);
    // The level comes first because SaveByLevel is set, and the slash in the path becomes an
    // underscore.
    EXPECT_EQ(collection->SaveKey, "01_Crew_Boss");
    // The field is an int: 1.5 arrives as 2, and 3.5 further down as 4, so fractions are rounded,
    // not cut off.
    EXPECT_EQ(owner->Hands, 2);
    EXPECT_FALSE(collection->GetInfo<LevelData>("Hands"));
    // The table has no cost columns, so this upgrade needs no coins.
    collection->GetInfo<TestRow>("Hands")->Upgrade();
    EntityBase::Dispatch(GameEvent::Upgrade);
    EXPECT_EQ(owner->Hands, 4);

    LevelManager::Ins()->LevelStart(2);
    // Running Init again in level 2 picks up the table in folder 02, whose first row holds 70.
    collection->Init(owner);
    EXPECT_EQ(owner->Hands, 70);
    EXPECT_EQ(owner->Pace, 0.25f);
}

TEST_F(UpgradeTest, AReferenceIsKeyedAsItsModeSays) {
    Launch();
    using enum UpgradeSaveMode;
    // Of these modes only Custom heeds the level flag: Default ignores it when set, and Level adds
    // the prefix without it. With no prefix the key still keeps its leading underscore.
    for (const auto& [mode, byLevel, key] : {std::tuple{Default, true, "_LevelData"},
                                             {Level, false, "01_LevelData"},
                                             {Custom, false, "Own_LevelData"},
                                             {Custom, true, "01_Own_LevelData"}}) {
        UpgradeInfoReference reference;
        reference.Type = "LevelData";
        reference.SaveMode = mode;
        reference.SaveByLevel = byLevel;
        reference.CustomSaveKey = "Own";
        reference.Init();
        EXPECT_TRUE(reference.IsInit);
        EXPECT_EQ(reference.Info->SaveKey, key);
        EXPECT_EQ(reference.Data->Value, 10);
    }
}

}  // namespace
}  // namespace Tavo::Game
