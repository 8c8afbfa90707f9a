#include "engine/reflect/Registry.h"
#include "framework/runtime/pool/EntityPool.h"
#include "game/core/effects/GameEffectSteps.h"
#include "game/core/view/CameraManager.h"
#include "game/kit/buffs/BuffShift.h"
#include "game/kit/buffs/PlayerBuff.h"
#include "game/kit/items/ItemBuff.h"
#include "game/kit/player/PlayerMove.h"
#include "tests/support/IsNear.h"
#include "tests/support/game/SmallSceneTest.h"

namespace Tavo::Game {

namespace {

struct CountingItem : ItemBaseOf<Player> {
    int Effects = 0;
    int Exits = 0;
    bool Fails = false;

    void OnTargetEffect(Ref<Game::Player> target) override {
        ASSERT_TRUE(target);
        ++Effects;
    }
    void OnTargetExit(Ref<Game::Player>) override {
        if (Fails) throw InvalidOperationError("Jammed");
        ++Exits;
    }
};

struct NeverCondition : ConditionBaseOf<Player> {
    bool CheckCondition(Ref<Player>) override { return false; }
};

class ItemTest : public Testing::SmallSceneTest {
protected:
    ItemTest() { Registry::Register<CountingItem, NeverCondition>(); }

    /// A trigger of two units around `Inside`.
    template <class T = CountingItem>
    Ref<T> BuildItem(const std::string& fields, const std::string& more = "") {
        const auto item =
            Build<T>("Position: [0, 0, 10]\nComponents:\n  BoxCollider: { IsTrigger: true, Size: 2 }\n  " +
                     TypeOf<T>().Name() + ": { LayerMask: [Player], " + fields + " }\n" + more);
        item->Init();
        return item;
    }

    void Put(Ref<SceneNode> body, Vector3 position) {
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
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.Fields);
        const auto item = BuildItem(expected.Fields);
        Visit(4);
        EXPECT_EQ(item->Effects, expected.Effects);
        EXPECT_EQ(item->Active, expected.IsActive);
        EXPECT_EQ(item->GetSceneObject()->ActiveSelf(), expected.IsInScene);
        DestroyImmediate(item->GetSceneObject());
    }
}

TEST_F(ItemTest, StayingActsAtEachIntervalOrElseOnEveryStep) {
    const auto slow = BuildItem("DeSpawnMode: None, EffectMode: Stay, EffectInterval: 0.3");
    const auto eager = BuildItem("DeSpawnMode: None, EffectMode: Stay, EffectInterval: 0");
    Hero->SetPosition(Inside);
    RunSeconds(1);
    EXPECT_EQ(slow->Effects, 4);
    EXPECT_NEAR(eager->Effects, 50, 2);
}

TEST_F(ItemTest, ABodyThatIsNoTargetGetsNoEffect) {
    const auto item = BuildItem("DeSpawnMode: None, EffectMode: Stay, EffectInterval: 0.5");
    const auto rock = Build<Transform>(
        "{ Layer: Player, Components: { SphereCollider: { IsTrigger: true }, Rigidbody: { IsKinematic: true } } }");
    Put(rock, Inside);
    RunSeconds(1);
    Put(rock, {9, 0, 0});
    Put(Hero, Inside);
    Put(rock, Inside);
    EXPECT_EQ(item->EffectCounter, 1);
}

TEST_F(ItemTest, InitAgainAddsNoSecondFilterAndKeepsThoseOfOthers) {
    const auto item = BuildItem("ClearTrigger: false, DeSpawnMode: None, EffectMode: UnLimit");
    int others = 0;
    item->ColliderListeners[0]->onOverlapEnter.Add<Player>([&](Ref<Player>) { ++others; });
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

    item->Target = nullptr;
    Put(Hero, {});
    EXPECT_EQ(cameras->CurrentKey, "Far");
    EXPECT_EQ(item->Exits, 1);
}

TEST_F(ItemTest, AFailingHookIsLoggedAndTheItemStillGoes) {
    const auto item = BuildItem("DeSpawnMode: Exit");
    item->Fails = true;
    Visit();
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("On Item Exit\n")));
    EXPECT_FALSE(item->Target || item->GetSceneObject()->ActiveSelf());
}

TEST_F(ItemTest, ABuffItemSpeedsThePlayerUp) {
    BuildItem<ItemBuff>("Type: { AssemblyName: Tavo, TypeName: Tavo.Game.BuffShift }, Args: [0.5]");
    Visit();
    EXPECT_EQ(Hero->Move->MoveSpeedActually(), 9);
}

}  // namespace

}  // namespace Tavo::Game
