/*
 * Items that change a value, hide it behind a gamble, grow by visits or pay for a video are placed
 * at the origin, where a player or purse walks into them. Small local types stand at the ends: a
 * purse holds the amounts, and the items note their hooks in a string so that order and number can
 * be compared. The fixture registers these types before it builds the purse. Items are configured
 * by text, given a target where they take one, and then initialised.
 */
#include <fmt/format.h>

#include "engine/reflect/Registry.h"
#include "engine/reflect/TypeBuilder.h"
#include "framework/runtime/async/EngineThread.h"
#include "game/kit/items/values/ItemChangePropertyValue.h"
#include "game/kit/items/values/ItemGambleValue.h"
#include "game/kit/items/values/ItemRvBase.h"
#include "game/kit/items/values/ItemUpgradable.h"
#include "tests/support/game/ScriptedAds.h"
#include "tests/support/game/SmallSceneTest.h"

namespace Tavo::Game {

namespace {

struct Purse : EntityBase {
    float Gold = 0;
    int Gems = 0;

    // Items find the amounts by the names given here, so these must match the Property text in the
    // tests.
    static void Describe(TypeBuilder<Purse>& type) {
        type.Base<EntityBase>().Field("Gold", &Purse::Gold).Field("Gems", &Purse::Gems);
    }
};

/// Notes its hooks: "n" not enough, "-" reduce, "+" add.
struct Scale : ItemChangePropertyValue {
    std::string Calls;
    void OnNotEnough(Ref<EntityBase>) override { Calls += 'n'; }
    void OnReduce(Ref<EntityBase>) override { Calls += '-'; }
    void OnAdd(Ref<EntityBase>) override { Calls += '+'; }
};

struct Pellet : EntityBase {};

// Overriding one overload hides the others of the same name in the base, so the using declarations
// bring them back into view.
struct Lottery : ItemGambleValue<Purse, Pellet> {
    using ItemGambleValue::GetValue;
    using ItemGambleValue::SetValue;
    float GetValue(Ref<Purse> purse) override { return purse->Gold; }
    void SetValue(Ref<Purse> purse, float value) override { purse->Gold = value; }
};

// One row of the growth table; the field names match the column headings of the CSV file that the
// test writes.
struct GrowthData : UpgradeData {
    int RequireExp = 0;
    Ref<EntityBase> Template;

    static void Describe(TypeBuilder<GrowthData>& type) {
        type.Base<UpgradeData>().Field("RequireExp", &GrowthData::RequireExp).Field("Template", &GrowthData::Template);
    }
};

/// Grows by one for each visit.
struct Sapling : ItemUpgradable<Player> {
    void OnTargetEffect(Ref<Game::Player>) override {
        // Refresh compares the new experience with the table, so it has to follow the increment.
        ++Exp;
        Refresh();
    }
};

struct Chest : ItemRvBase<Player> {
    std::string Calls;
    void OnBeforeRewardVideo(Ref<Game::Player>) override { Calls += "?"; }
    // A "?" is noted before the video, then "y" or "n" for the outcome, so a lone "?" at the end
    // means that the answer is still pending.
    void OnRewardVideo(Ref<Game::Player>, bool success) override { Calls += success ? "y" : "n"; }
};

class ValueItemTest : public Testing::SmallSceneTest {
protected:
    ValueItemTest() {
        Registry::Register<Chest, GrowthData, Lottery, Pellet, Purse, Sapling, Scale>();
        // The purse is built in the body and not in a member initialiser, because its type must be
        // registered before a description can name it.
        Wallet = Build<Purse>("Components: { Purse: }");
    }

    /// Ready unless it has a target to be given.
    template <class T>
    Ref<T> BuildItem(const std::string& fields, const std::string& more = "", Ref<EntityBase> changeTarget = nullptr) {
        // The unlimited effect and the lack of despawning let one item be visited again and again.
        const auto item =
            Build<T>("Components:\n  BoxCollider: { IsTrigger: true, Size: 2 }\n  " + TypeOf<T>().Name() +
                     ": { LayerMask: [Player], DeSpawnMode: None, EffectMode: UnLimit, " + fields + " }\n" + more);
        // The target goes in between building and Init, so that Init already sees it. Types of
        // other families skip the assignment at compile time.
        if constexpr (std::derived_from<T, ItemChangePropertyValue>) item->ChangeTarget = changeTarget;
        item->Init();
        return item;
    }

    // Three frames on each side give the physics time to report entry and exit. It ends outside
    // the box, so the next visit is a new entry.
    void Visit() {
        Hero->SetPosition({});
        RunFrames(3);
        Hero->SetPosition({9, 0, 0});
        RunFrames(3);
    }

    const Ref<Player> Hero = BuildPlayer();
    Ref<Purse> Wallet;
};

TEST_F(ValueItemTest, ChangeIsAppliedClampedRoundedAndShownWithItsSign) {
    // Results are rounded by default, with halves going to the even number: 1 + 1.5 becomes 2 and
    // 3 + 0.5 becomes 4. A result below zero ends at 0 and notes "n" before "-". Dividing by zero
    // changes nothing and calls no hook. The sign shown follows the operation and not the outcome:
    // dividing by 0.5 doubles the amount yet counts as lowering.
    const struct {
        const char* Fields;
        float Start;
        float End;
        const char* Calls;
        const char* Text;
        bool Lowers;
    } cases[] = {
        {"ChangeMode: Reduce, Value: 3", 2, 0, "n-", "-3.00", true},
        {"ChangeMode: Reduce, Value: -3", 2, 5, "+", "+3.00", true},
        {"ChangeMode: Divide, Value: 0.5", 3, 6, "+", "÷0.50", true},
        {"ChangeMode: Divide, Value: 0", 3, 3, "", "÷0.00", false},
        {"ChangeMode: Multiply, Value: 2.5, RoundToInt: false", 1, 2.5f, "+", "x2.50", false},
        {"Value: 1.5", 1, 2, "+", "+1.50", false},
        {"Value: 0.5", 3, 4, "+", "+0.50", false},
        {"Value: -1.5, ShowToInt: true", 1, 0, "n-", "-2", true},
        {"Value: 1.25, ShowDecimalPlaces: 0, ShowFactor: 10", 0, 1, "+", "+12.5", false},
        {"Value: 5, ClampMax: true, MaxValue: 4", 0, 4, "+", "+5.00", false},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.Fields);
        // The despawn of the visitor is switched off, as the same player has to walk into every
        // item in the table.
        const auto scale = BuildItem<Scale>(fmt::format("Property: Gold, DeSpawnTrigger: false, {}", expected.Fields),
                                            "Children: [{ Name: Minus }, { Name: Plus }]", Wallet);
        scale->NegativeRender = scale->Trans->Find("Minus")->GetSceneObject();
        scale->PositiveRender = scale->Trans->Find("Plus")->GetSceneObject();
        // The two objects were assigned after Init, so another refresh is needed to show the right
        // one.
        scale->Refresh();
        Wallet->Gold = expected.Start;
        Visit();
        EXPECT_EQ(Wallet->Gold, expected.End);
        EXPECT_EQ(scale->Calls, expected.Calls);
        EXPECT_EQ(scale->CurrentStrValue, expected.Text);
        EXPECT_EQ(scale->NegativeRender->ActiveSelf(), expected.Lowers);
        EXPECT_NE(scale->PositiveRender->ActiveSelf(), expected.Lowers);
        // The next item is built at the same place, and a leftover would change the purse as well.
        DestroyImmediate(scale->GetSceneObject());
    }
}

TEST_F(ValueItemTest, PropertyOfTheTouchingEntityIsWrittenAsAnIntAndTheEntityIsPutAway) {
    Define("Test/Purse", "Layer: Player\nComponents: { Purse: , SphereCollider: , Rigidbody: { IsKinematic: true } }");
    const auto purse = EntityBase::GamePool()->Spawn(Resources::Load<Purse>("Test/Purse"));
    purse->SetPosition({9, 0, 0});
    purse->Gems = 1;
    // The player is moved out of the way so that only the purse can touch the item.
    Hero->SetPosition({-9, 0, 0});
    const auto scale =
        BuildItem<Scale>("Mode: TriggerTarget, Property: Gems, Value: 1.5, RoundToInt: false", "", purse);
    RunFrames();
    purse->SetPosition({});
    RunFrames(3);
    // The field is an int, so 1 + 1.5 has to be rounded on writing even with RoundToInt off.
    EXPECT_EQ(purse->Gems, 2) << "2.5 goes to the even neighbour";
    EXPECT_FALSE(purse->GetSceneObject()->ActiveSelf());
    List<std::string> offered;
    for (const DropdownItem& item : scale->GetPropertyList()) offered.Add(item.Value);
    EXPECT_THAT(offered, testing::IsSupersetOf({"Gold", "Gems"}));
    EXPECT_THAT(offered, testing::Not(testing::Contains("Name")));
}

TEST_F(ValueItemTest, GambleUncoversItsValueFromTheRightBeforeItPays) {
    const auto lottery = BuildItem<Lottery>("Value: 12, ShowDecimalPlaces: 0, BulletValue: 2, ActiveList: [./Prize]",
                                            "Children: [{ Name: Prize, Components: { Scale: } }]");
    const auto prize = lottery->ActiveList[0].As<Scale>();
    prize->ChangeTarget = Wallet;
    // The prize is a separate item inside the description, so BuildItem does not give it a target
    // or initialise it.
    prize->Init();
    RunFrames();
    EXPECT_FALSE(prize->Active);
    EXPECT_EQ(lottery->GambleStr, "???");

    List<std::string> shown;
    for (int hit = 0; hit < 6; ++hit) {
        Wallet->Gold = 100;
        // The purse enters and leaves before each hit, showing that a partly uncovered value pays
        // nothing either.
        lottery->OnEnter(Wallet);
        lottery->OnExit(Wallet);
        EXPECT_EQ(Wallet->Gold, 100) << "nothing for a hidden value";
        lottery->OnEnter(Spawn<Pellet>());
        RunFrames();
        shown.Add(lottery->GambleStr);
    }
    // Each hit adds 2 towards 12, and the text "+12" has three characters, so every second hit
    // uncovers one more, starting from the right.
    EXPECT_EQ(shown, (List<std::string>{"???", "??2", "??2", "?12", "?12", "+12"}));

    lottery->OnEnter(Spawn<Pellet>());
    EXPECT_TRUE(prize->Active);
    Wallet->Gold = 1;
    lottery->OnEnter(Wallet);
    // Now uncovered, the value is paid: 1 + 12. The item then goes inactive.
    EXPECT_EQ(Wallet->Gold, 13);
    EXPECT_FALSE(lottery->GetSceneObject()->ActiveSelf());
}

TEST_F(ValueItemTest, UpgradableGrowsAlongItsTableAndKeepsOneModel) {
    Define("Test/Sprout", "Components: { EmptyEntity: }");
    Define("Test/Tree", "Components: { EmptyEntity: }");
    // The table and both models are written first, because Init reads them while the item is being
    // built.
    WriteAsset("Config/GrowthData.csv", "ID,RequireExp,Template\n1,2,Test/Sprout\n2,3,Test/Tree\n");
    const auto sapling =
        BuildItem<Sapling>("UpgradeDataType: { AssemblyName: Tavo, TypeName: " + TypeOf<GrowthData>().FullName() +
                               " }, RenderPos: ./Pot, "
                               "TransExpProgress: ./Bar, LevelObjList: [./One, ./Two]",
                           "Children: [{ Name: Pot }, { Name: Bar }, { Name: One }, { Name: Two }]");
    const auto pot = sapling->RenderPos;
    // Init runs three times in all; each run has to replace the model under the pot, not add one.
    sapling->Init();
    sapling->Init();
    EXPECT_EQ(pot->ChildCount(), 1);
    EXPECT_EQ(sapling->DataMaxLevel, 2);

    Visit();
    // One visit out of the two that the first row requires.
    EXPECT_EQ(sapling->TransExpProgress->LocalScale().X, 0.5f);
    Visit();
    EXPECT_EQ(sapling->DataLevel, 2);
    EXPECT_EQ(sapling->RequireExp, 3);
    EXPECT_EQ(sapling->TransExpProgress->LocalScale().X, 1) << "the level that it left, full";
    // The second visit reaches the next level, but the old model and a full bar stay until the
    // third visit refreshes them.
    EXPECT_TRUE(pot->GetChild(0)->Name().starts_with("Sprout"));
    Visit();
    EXPECT_TRUE(pot->GetChild(0)->Name().starts_with("Tree"));
    EXPECT_TRUE(sapling->LevelObjList[1]->ActiveSelf() && !sapling->LevelObjList[0]->ActiveSelf());
    EXPECT_EQ(pot->ChildCount(), 1);
}

TEST_F(ValueItemTest, RewardedItemPaysAfterTheVideoOrAtOnceWithoutOne) {
    const auto chest = BuildItem<Chest>("RvKey: Chest, RefreshInterval: 0.5, RvActiveObj: ./Ready, RvDisableObj: ./Not",
                                        "Children: [{ Name: Ready }, { Name: Not }]");
    // With videos off the reward is given at once, so both notes come from a single visit.
    chest->ActiveRv = false;
    Visit();
    EXPECT_EQ(chest->Calls, "?y");

    chest->ActiveRv = true;
    Visit();
    // Videos are on but none is on offer, so the attempt fails and no reward is given.
    EXPECT_EQ(chest->Calls, "?y?n");
    TakeErrors();

    Async::EngineThread::Init();
    auto& video = Testing::OfferVideo("Chest");
    // The wait is longer than the refresh interval of 0.5, so the item has looked again and
    // switched its two objects.
    RunSeconds(0.6f);
    EXPECT_TRUE(chest->RvActiveObj->ActiveSelf() && !chest->RvDisableObj->ActiveSelf());
    Visit();
    EXPECT_EQ(chest->Calls, "?y?n?");
    Testing::WatchToTheEnd(video);
    // The reward is checked a few frames after the video ends, which leaves time for its result to
    // reach the item.
    RunFrames(3);
    EXPECT_EQ(chest->Calls, "?y?n?y");
}

}  // namespace

}  // namespace Tavo::Game
