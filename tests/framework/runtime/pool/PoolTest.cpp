#include <gmock/gmock.h>

#include "framework/runtime/async/Delay.h"
#include "framework/runtime/pool/ObjectPool.h"
#include "framework/runtime/pool/PoolManager.h"
#include "tests/support/EngineTest.h"
#include "tests/support/IsNear.h"

namespace Tavo::Pool {
namespace {

using testing::ElementsAre;

class Crate : public Script {
public:
    Action WhenDisabled;

    void OnDisabled() override {
        if (WhenDisabled) std::exchange(WhenDisabled, nullptr)();
    }
};

class Pools : public Testing::EngineTest {
protected:
    Ref<Crate> Original = SceneObject::CreateOutsideScene("Crate")->AddComponent<Crate>();
    Shared<EntityPool> Game = (*PoolManager::Ins())["Game"];
    EntityPoolList& Crates = (*Game)[Original];
};

TEST_F(Pools, AParkedInstanceComesBackPlacedAnew) {
    const auto first = Game->Spawn(Original, nullptr, {1, 2, 3}), second = Game->Spawn(Original);
    EXPECT_EQ(second->HierarchyPath(), "PoolManager/Game/Crate_2");
    EXPECT_EQ(first->GetTransform()->Position(), Vector3(1, 2, 3));
    first->GetTransform()->SetLocalScale({2, 2, 2});
    Game->DeSpawn(first);
    Game->DeSpawn(first, true);
    (*PoolManager::Ins())["Other"]->DeSpawn(second);
    RunFrames();
    EXPECT_FALSE(first->GetSceneObject()->ActiveSelf());
    EXPECT_EQ(Crates.SpawnTemplatesCount(), 1);

    const auto wagon = SceneObject::Create("Wagon")->GetTransform();
    wagon->SetPosition({10, 0, 0});
    bool wasReady = false;
    const auto again = Game->Spawn<Crate>(Original->GetSceneObject(), wagon, {1, 0, 0}, [&](Ref<Crate> crate) {
        wasReady = crate->IsActiveAndEnabled() && Crates.SpawnTemplatesCount() == 2;
    });
    EXPECT_TRUE(again == first && wasReady);
    EXPECT_THAT(again->GetTransform()->Position(), IsNear(Vector3(11, 0, 0)));
    EXPECT_EQ(again->GetTransform()->LocalScale(), Vector3::One());
    EXPECT_THROW(PoolManager::Ins()->CreatePool("Game"), ArgumentError);
}

TEST_F(Pools, InstancesMayBeDestroyedOrGivenBackBehindItsBack) {
    const auto crates = Game->SpawnList(Original, nullptr, 4);
    crates[0]->WhenDisabled = [&] { Game->DeSpawn(crates[2]); };
    DestroyImmediate(crates[1]->GetSceneObject());
    Game->DeSpawnAll();
    EXPECT_EQ(Crates.SpawnTemplatesCount(), 0);
    EXPECT_EQ(Crates.DeSpawnTemplatesCount(), 3);

    DestroyImmediate(crates[0]->GetSceneObject());
    EXPECT_EQ(Game->Spawn(Original), crates[2]);
    EXPECT_EQ(Crates.AllTemplatesCount(), 2);
    PoolManager::Ins()->Clear(true);
    RunFrames();
    EXPECT_FALSE(crates[2] || crates[3]);
}

TEST_F(Pools, PreloadingParksInstancesAtOnceOrOverFrames) {
    List<std::string> names;
    Game->PreLoad(Original, 2, nullptr, [&](Ref<SceneObject> crate) { names.Add(crate->Name()); });
    EXPECT_THAT(names, ElementsAre("Crate_1", "Crate_2"));

    Async::Delay::Ins()->StartRoutine(Game->PreLoadAsync(Original, 4, nullptr, 2));
    for (int spawned : {1, 3, 3, 1, 0}) {
        EXPECT_EQ(Crates.SpawnTemplatesCount(), spawned);
        RunFrames();
    }
    EXPECT_EQ(Crates.DeSpawnTemplatesCount(), 4);
}

TEST_F(Pools, TrimmingTakesParkedInstancesFirst) {
    const auto crates = Game->SpawnList(Original, nullptr, 4);
    Game->DeSpawn(crates[3]);
    Game->SetMaxTemplates(2);
    RunFrames();
    EXPECT_TRUE(crates[0] && !crates[3]);
    RunFrames(5);
    EXPECT_TRUE(!crates[0] && crates[1]);

    Game->Set(-7, true, 1);
    RunSeconds(1.5f);
    EXPECT_TRUE(!crates[1] && crates[2]);
}

TEST(ObjectPool, TheLastParkedComesBackFirstAndHooksSeeSingleReturnsOnly) {
    struct Watched : ObjectPool<int, std::string> {
        mutable int Returns = 0;
        Hook OnDeSpawn() const override {
            return [this](const auto&) { ++Returns; };
        }
    } pool;
    const auto a = pool.Spawn(1), b = pool.Spawn(1), other = pool.Spawn(2);
    for (const auto& instance : {a, a, b}) pool.DeSpawn(instance);
    pool.DeSpawn(other, true);
    EXPECT_EQ(pool.Count(), 2);
    EXPECT_EQ(pool.Spawn(1), b);
    EXPECT_EQ(pool.Spawn(1), a);
    pool.DeSpawnAll();
    EXPECT_EQ(pool.Spawn(1), b);
    EXPECT_EQ(pool.Returns, 3);
}

}  // namespace
}  // namespace Tavo::Pool
