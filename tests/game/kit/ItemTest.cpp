/*
 * Checks how trigger items behave when a player walks in and out: when they act, when they go, and
 * what the special kinds give or show. Each item is written as short YAML scene text, built around
 * one fixed spot and initialised, and the player is then moved there and back to the origin. The
 * base rules are read off a subclass that counts its hooks. Later tests look instead at the
 * player's speed and points, the saved currency or the UI.
 */
#include "engine/physics/3d/Rigidbody.h"
#include "engine/reflect/Registry.h"
#include "engine/render/camera/Camera.h"
#include "framework/runtime/pool/EntityPool.h"
#include "game/core/effects/GameEffectSteps.h"
#include "game/core/save/SaveManager.h"
#include "game/core/view/CameraManager.h"
#include "game/kit/buffs/BuffShift.h"
#include "game/kit/buffs/PlayerBuff.h"
#include "game/kit/buffs/UIRvBuff.h"
#include "game/kit/items/ItemBuff.h"
#include "game/kit/items/ItemCurrency.h"
#include "game/kit/items/ItemPhysicObstacle.h"
#include "game/kit/items/ItemPoint.h"
#include "game/kit/items/ItemRvBuff.h"
#include "game/kit/items/ItemShowUI.h"
#include "game/kit/items/ItemTemplateSpawner.h"
#include "game/kit/player/PlayerMove.h"
#include "game/ui/pages/UIController.h"
#include "tests/support/IsNear.h"
#include "tests/support/game/SmallSceneTest.h"

namespace Tavo::Game {

namespace {

struct CountingItem : ItemBaseOf<Player> {
    int Effects = 0;
    int Exits = 0;
    bool Fails = false;
    float LaterInterval = 0;  ///< If set, the interval from the second effect on.

    void OnTargetEffect(Ref<Game::Player> target) override {
        ASSERT_TRUE(target);
        // The interval changes from inside the hook, on the second effect, so a test can see
        // whether the base class reads it afresh before the next one.
        if (++Effects == 2 && LaterInterval > 0) EffectInterval = LaterInterval;
    }
    void OnTargetExit(Ref<Game::Player>) override {
        if (Fails) throw InvalidOperationError("Jammed");
        ++Exits;
    }
};

struct NeverCondition : ConditionBaseOf<Player> {
    bool CheckCondition(Ref<Player>) override { return false; }
};

struct Badge : UIFollowSceneObject {};

class ItemTest : public Testing::SmallSceneTest {
protected:
    // Scene text names components by type, so these must be registered before a test builds one.
    // Hero is a member, built before this body runs, so its own text cannot name them.
    ItemTest() { Registry::Register<Badge, CountingItem, NeverCondition>(); }

    /// A trigger of two units around `Inside`.
    template <class T = CountingItem>
    Ref<T> BuildItem(const std::string& fields, const std::string& more = "") {
        // `fields` lands inside the item's own braces, while `more` follows at the top level of
        // the node and so takes keys such as Active or Children. The trigger reaches from 9 to 11
        // in z.
        const auto item =
            Build<T>("Position: [0, 0, 10]\nComponents:\n  BoxCollider: { IsTrigger: true, Size: 2 }\n  " +
                     TypeOf<T>().Name() + ": { LayerMask: [Player], " + fields + " }\n" + more);
        item->Init();
        return item;
    }

    void Put(Ref<SceneNode> body, Vector3 position) {
        // The overlap is noticed while frames run, so reading the item straight after SetPosition
        // would show its old state.
        body->GetTransform()->SetPosition(position);
        RunFrames(3);
    }

    void Visit(int times = 1) {
        for (int i = 0; i < times; ++i) {
            Put(Hero, Inside);
            Put(Hero, {});
        }
    }

    static constexpr Vector3 Inside{0, 0, 10};
    const Ref<Player> Hero = BuildPlayer();
};

TEST_F(ItemTest, ModesDecideHowOftenItActsAndWhenItGoes) {
    // Four visits are made per case, so a count below four shows a limit or an item that went
    // early. EffectCount 3 stops after the third visit, while 0 sets no limit and gives four. With
    // DeSpawnMode None a used-up item turns inactive but its object stays in the scene.
    // DeSpawnMode Exit removes the item even when its condition refused the player, whereas by
    // default a refused item stays and waits. The last two cases show that the player's rank is
    // below 0 here.
    const struct {
        const char* Fields;
        int Effects;
        bool IsActive;
        bool IsInScene;
    } cases[] = {
        {"EffectMode: Once", 1, false, false},
        {"EffectMode: UnLimit", 1, false, false},
        {"DeSpawnMode: None", 1, false, true},
        {"DeSpawnMode: None, EffectMode: Count, EffectCount: 3", 3, false, true},
        {"DeSpawnMode: None, EffectMode: Count, EffectCount: 0", 4, true, true},
        {"DeSpawnMode: Exit, EffectMode: UnLimit", 1, false, false},
        {"DeSpawnMode: Exit, Conditions: [NeverCondition]", 0, false, false},
        {"Conditions: [NeverCondition]", 0, true, true},
        {"Conditions: [GamePhaseCondition]", 1, false, false},
        {"Conditions: [{ Class: PlayerRankCondition, Compare: Less, Value: 0 }]", 1, false, false},
        {"Conditions: [{ Class: PlayerRankCondition, Compare: GreaterEqual, Value: 0 }]", 0, true, true},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.Fields);
        const auto item = BuildItem(expected.Fields);
        Visit(4);
        EXPECT_EQ(item->Effects, expected.Effects);
        EXPECT_EQ(item->Active, expected.IsActive);
        EXPECT_EQ(item->GetSceneObject()->ActiveSelf(), expected.IsInScene);
        // The cases share one spot and some items stay active, so each is removed before the next
        // is built.
        DestroyImmediate(item->GetSceneObject());
    }
}

TEST_F(ItemTest, StayingActsAtEachIntervalOrElseOnEveryStep) {
    const auto slow = BuildItem("DeSpawnMode: None, EffectMode: Stay, EffectInterval: 0.3");
    const auto eager = BuildItem("DeSpawnMode: None, EffectMode: Stay, EffectInterval: 0");
    Hero->SetPosition(Inside);
    RunSeconds(1);
    // One effect on entry, then one at about 0.3, 0.6 and 0.9 seconds.
    EXPECT_EQ(slow->Effects, 4);
    EXPECT_NEAR(eager->Effects, 50, 2);
}

TEST_F(ItemTest, StayingReadsTheIntervalAgainAfterEachEffect) {
    const auto item = BuildItem("DeSpawnMode: None, EffectMode: Stay, EffectInterval: 0.005");
    // Physics steps are 0.02 seconds long, so an interval of 0.005 fits four effects into one
    // step. The second effect raises it to 1 second, which must cut the rest of that step short,
    // and the half second run here ends before another is due.
    item->LaterInterval = 1;
    Hero->SetPosition(Inside);
    RunSeconds(0.5f);
    EXPECT_EQ(item->Effects, 2) << "the entry's, and one of the first step's four before the interval grew";
}

TEST_F(ItemTest, ABodyThatIsNoTargetGetsNoEffect) {
    const auto item = BuildItem("DeSpawnMode: None, EffectMode: Stay, EffectInterval: 0.5");
    // It has the right layer and can overlap the trigger, but carries no Player component, so the
    // layer mask alone would let it through.
    const auto rock = Build<Transform>(
        "{ Layer: Player, Components: { SphereCollider: { IsTrigger: true }, Rigidbody: { IsKinematic: true } } }");
    Put(rock, Inside);
    RunSeconds(1);
    Put(rock, {9, 0, 0});
    Put(Hero, Inside);
    Put(rock, Inside);
    // This is the player's entry. The rock's return adds nothing, and the few frames since the
    // player came in are shorter than the 0.5 second interval.
    EXPECT_EQ(item->EffectCounter, 1);
}

TEST_F(ItemTest, InitAgainAddsNoSecondFilterAndKeepsThoseOfOthers) {
    const auto item = BuildItem("ClearTrigger: false, DeSpawnMode: None, EffectMode: UnLimit");
    int others = 0;
    item->ColliderListeners[0]->onOverlapEnter.Add<Player>([&](Ref<Player>) { ++others; });
    // BuildItem has already called Init once, so a filter left behind by each call would give
    // three effects for one visit.
    item->Init();
    item->Init();
    Visit();
    EXPECT_EQ(item->Effects, 1);
    EXPECT_EQ(others, 1);
}

TEST_F(ItemTest, StartsInactiveRunsItsStepsAndComesBack) {
    const auto item = BuildItem("DeSpawnMode: Exit, AutoRefresh: true, RefreshTime: [1, 1], "
                                "ActiveObjectList: [{ Mode: Enter, Target: ./In }, { Mode: Exit, Target: ./Out }]",
                                "Active: false\nChildren: [{ Name: In }, { Name: Out }]");
    const auto isOn = [&](const char* name) { return item->Trans->Find(name)->GetSceneObject()->ActiveSelf(); };

    Put(Hero, Inside);
    EXPECT_TRUE(isOn("In") && !isOn("Out"));
    Put(Hero, {});
    EXPECT_TRUE(isOn("Out") && !item->Active);
    RunSeconds(1.1f);
    EXPECT_FALSE(isOn("In"));
    Visit();
    EXPECT_EQ(item->Effects, 2);
}

TEST_F(ItemTest, DeSpawningTwiceLeavesTheModelToItsNextOwner) {
    Define("Test/Gem", "Tag: Model");
    const auto first = BuildItem("RenderTemplates: [Test/Gem]");
    const auto gem = first->RenderInstanceList[0];
    first->DeSpawn();
    // Getting the same instance proves that the pool handed the gem on; otherwise the second
    // DeSpawn below would have nothing to spoil.
    ASSERT_EQ(BuildItem("RenderRandomTemplates: [Test/Gem]")->RenderInstanceList[0], gem);
    first->DeSpawn();
    EXPECT_TRUE(gem->ActiveInHierarchy());
}

TEST_F(ItemTest, DocksItsTargetAndSwitchesCamerasEvenAfterLosingIt) {
    const auto cameras = Build<CameraManager>(R"(
Components: { CameraManager: { Brain: ./Main, Default: Far, CameraList: [{ Key: Near, Camera: ./Near }, { Key: Far, Camera: ./Far }] } }
Children:
  - { Name: Main, Tag: MainCamera, Components: { Camera: , CameraBrain: } }
  - { Name: Near, Components: { VirtualCamera: } }
  - { Name: Far, Components: { VirtualCamera: } })");
    const auto item = BuildItem(
        "DeSpawnMode: None, SwitchCamera: true, EnterCamera: Near, ExitCamera: Far, EnableDock: true, DockTrans: .");

    Put(Hero, Inside + Vector3(1, 0, 0));
    RunSeconds(0.6f);
    EXPECT_EQ(cameras->CurrentKey, "Near");
    EXPECT_THAT(Hero->Position(), IsNear(Inside));

    // The exit has to work without a stored target, or the view would stay on the Near camera.
    item->Target = nullptr;
    Put(Hero, {});
    EXPECT_EQ(cameras->CurrentKey, "Far");
    EXPECT_EQ(item->Exits, 1);
}

TEST_F(ItemTest, AFailingHookIsLoggedAndTheItemStillGoes) {
    const auto item = BuildItem("DeSpawnMode: Exit");
    item->Fails = true;
    Visit();
    // The exception is logged once under the name of its step, and the clean-up after the hook
    // still runs.
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("On Item Exit\n")));
    EXPECT_FALSE(item->Target || item->GetSceneObject()->ActiveSelf());
}

TEST_F(ItemTest, ABuffItemSpeedsThePlayerUp) {
    BuildItem<ItemBuff>("Type: { AssemblyName: Tavo, TypeName: Tavo.Game.BuffShift }, Args: [0.5]");
    Visit();
    // The usual speed is 6 and a shift of 0.5 adds half of it, 6 * 1.5 = 9. The buff outlasts the
    // exit.
    EXPECT_EQ(Hero->Move->MoveSpeedActually(), 9);
}

TEST_F(ItemTest, PointItemShowsItsChangeAndRoundsTheResultTowardsZero) {
    Define("Test/Look", "Tag: Model");
    WriteAsset("Setting/PlayerSetting.yaml", "PlayerDatas: [{ Point: 0 }]");
    WriteAsset("Setting/AvatarSetting.yaml", "Datas: [{ Templates: [Test/Look] }]");
    // Starting from 7 points, halving gives 3.5 and so 3, times 2.5 gives 17.5 and so 17, and a
    // result below zero, such as 7 - 10, ends at 0. A factor below 1 is shown as a division by its
    // inverse: 0.5 becomes ÷2 and -1 becomes ÷-1.
    const struct {
        const char* Fields;
        const char* Text;
        int Points;
    } cases[] = {
        {"MultiplyValue: 0.5", "÷2", 3},    {"AddValue: 3", "＋3", 10},   {"AddValue: -3", "－3", 4},
        {"MultiplyValue: 2.5", "×2.5", 17}, {"AddValue: -10", "－10", 0}, {"MultiplyValue: -1", "÷-1", 0},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.Fields);
        const auto item = BuildItem<ItemPoint>(expected.Fields);
        Hero->State->Point = 7;
        Visit();
        EXPECT_EQ(item->TextValue(), expected.Text);
        EXPECT_EQ(Hero->State->Point, expected.Points);
    }

    BuildItem<ItemPoint>("AddValue: -3");
    Hero->State->Point = 7;
    Hero->State->IsInvincible = true;
    Visit();
    EXPECT_EQ(Hero->State->Point, 7);
}

TEST_F(ItemTest, CurrencyGoesToTheHumanPlayerAloneButAnyPlayerUsesItUp) {
    BuildItem<ItemCoin>("Value: 3");
    BuildItem<ItemDiamond>("Value: 2");
    BuildItem<ItemKey>("");
    Visit();
    EXPECT_EQ(Coins(), 103);
    EXPECT_EQ(SaveManager::Ins()->Diamond.Value(), 2);
    EXPECT_EQ(SaveManager::Ins()->Key.Value(), 1);

    const auto coin = BuildItem<ItemCoin>("Value: 3");
    Hero->State->IsPlayer = false;
    Visit();
    EXPECT_EQ(Coins(), 103);
    EXPECT_FALSE(coin->GetSceneObject()->ActiveSelf());
}

TEST_F(ItemTest, ShowUIItemShowsOnceASecondAndHidesOnlyWhatItShowed) {
    Build<UIController>("Components: { RectTransform: , Canvas: , UIController: }");
    Define("Test/Badge", "Components: { RectTransform: , Badge: }");
    Build<Camera>("{ Tag: MainCamera, Components: { Camera: } }");
    const auto item = BuildItem<ItemShowUI>("DeSpawnMode: None, EffectMode: UnLimit, UIMode: SceneItem, "
                                            "SceneItemTemplate: Test/Badge, SceneItemTarget: .");
    const auto ui = UIController::Ins();
    Put(Hero, Inside);
    const auto badge = item->UISceneItemInstance();
    ASSERT_TRUE(badge && badge->IsActiveAndEnabled());
    EXPECT_EQ(badge->Target, item);
    Put(Hero, {});
    EXPECT_FALSE(badge->IsActiveAndEnabled());
    EXPECT_FALSE(item->UISceneItemInstance());
    Visit();
    EXPECT_TRUE(ui->SceneItemList.IsEmpty()) << "within a second of leaving";

    RunSeconds(1);
    Put(Hero, Inside);
    // The UI takes the badge away behind the item's back, so on leaving the item must not return
    // it again. A badge returned twice would lie in the pool twice, and two requests in a row
    // would get the same instance.
    ui->HideAllItem();
    Put(Hero, {});
    const auto badgeTemplate = Resources::Load<Badge>("Test/Badge");
    EXPECT_NE(ui->ShowItem(badgeTemplate, Hero), ui->ShowItem(badgeTemplate, Hero)) << "it went back to the pool once";
}

TEST_F(ItemTest, RewardedBuffIsGivenAtOnceOnTheFirstLevelAndOfferedLater) {
    Define("UI/UIRvBuff", "Components: { RectTransform: , UIRvBuff: }");
    Build<UIController>("Components: { RectTransform: , Canvas: , UIController: }");
    const std::string fields = "Type: { AssemblyName: Tavo, TypeName: Tavo.Game.BuffShift }, Args: [0.5], Duration: 9";
    const auto first = BuildItem<ItemRvBuff>(fields);
    Put(Hero, Inside);
    EXPECT_EQ(Hero->Move->MoveSpeedActually(), 9);
    EXPECT_FALSE(first->GetSceneObject()->ActiveSelf());
    EXPECT_TRUE(UIController::Ins()->PageStack.IsEmpty());
    Put(Hero, {});
    // The buff runs for 9 seconds and would otherwise still be on when the speed is read below,
    // hiding whether the second item gave one too early.
    Hero->Buff->StopAll();

    SaveManager::Ins()->LevelIndex.SetValue(2);
    const auto later = BuildItem<ItemRvBuff>(fields + ", DeSpawnMode: None, AutoHideDuration: 1");
    Put(Hero, Inside);
    EXPECT_EQ(Hero->Move->MoveSpeedActually(), 6);
    ASSERT_EQ(UIController::Ins()->PageStack.Count(), 1);
    const auto page = UIController::Ins()->GetPage<UIRvBuff>();
    ASSERT_TRUE(page && page->IsActiveAndEnabled());
    EXPECT_EQ(page->Item, later);
    Put(Hero, {});
    RunSeconds(1.1f);
    EXPECT_TRUE(UIController::Ins()->PageStack.IsEmpty());
    EXPECT_FALSE(later->Active);
}

TEST_F(ItemTest, ObstacleCompletesWhenKnockedAndIsRebuiltByInit) {
    const auto item = BuildItem<ItemPhysicObstacle>("DeSpawnMode: None, ObstacleList: [./Crate]",
                                                    "Children: [{ Name: Crate, Position: [0, 1, 0], Components: { "
                                                    "BoxCollider: , Rigidbody: { UseGravity: false } } }]");
    const auto crate = item->ObstacleList[0];
    RunFrames(2);
    EXPECT_TRUE(item->Active);
    crate->SetVelocity({0, 0, 5});
    // At 5 units a second the crate moves about one unit, enough to count as knocked without any
    // player.
    RunSeconds(0.2f);
    EXPECT_FALSE(item->Active);

    item->Init();
    EXPECT_TRUE(item->Active);
    EXPECT_EQ(crate->GetTransform()->LocalPosition(), Vector3(0, 1, 0));
    EXPECT_EQ(crate->Velocity(), Vector3());
    crate->GetTransform()->SetLocalPosition({3, 0, 0});
    item->SetEnabled(false);
    EXPECT_EQ(crate->GetTransform()->LocalPosition(), Vector3(0, 1, 0));
}

TEST_F(ItemTest, SpawnerStartsEveryItemBelowIt) {
    const auto spawner = BuildItem<ItemTemplateSpawner>(
        "", "Children: [{ Components: { CountingItem: } }, { Active: false, Components: { CountingItem: } }]");
    // The spawner is an item too and counts along with its two children. The second child starts
    // switched off and must be switched on.
    ASSERT_EQ(spawner->SubItems.Count(), 3);
    for (const auto& item : spawner->SubItems) EXPECT_TRUE(item->Active && item->GetSceneObject()->ActiveSelf());
}

}  // namespace

}  // namespace Tavo::Game
