/*
 * Checks how a crowd of soldiers under the player grows, shrinks and finds its places, and how a
 * touched item changes it. Squad is the handler that holds the crowd, and Recruiter finds it among
 * the player's children, which is why BuildSquad parents it to Hero. Visit stages one touch by
 * moving the player onto the item and away again. The last test covers the separate list renderer,
 * which needs neither squad nor item.
 */
#include "engine/reflect/Registry.h"
#include "game/kit/items/collect/EntityListRender.h"
#include "game/kit/items/collect/ItemCollectEntity.h"
#include "tests/support/IsNear.h"
#include "tests/support/game/SmallSceneTest.h"

namespace Tavo::Game {

namespace {

struct Soldier : EntityBase {};

/// Notes which soldiers have arrived.
struct Squad : CollectEntityHandler<Soldier> {
    List<Ref<Soldier>> Arrived;
    void OnAddComplete(Ref<Soldier> soldier) override { Arrived.Add(soldier); }
};

struct Recruiter : ItemCollectEntity<Soldier, Player> {
    // Looks the squad up below the touching player, so a squad has to hang under that player
    // before the item is visited.
    Handler GetCollectEntityHandler(Ref<Game::Player> target) override {
        return target->GetComponentInChildren<Squad>();
    }
};

struct Banners : EntityListRender<Soldier> {};

class CollectTest : public Testing::SmallSceneTest {
protected:
    CollectTest() {
        // The scene texts name these components, so they are registered before a test builds
        // anything from them.
        Registry::Register<Banners, Recruiter, Soldier, Squad>();
        Define("Test/Soldier", "Components: { Soldier: }");
    }

    Ref<Squad> BuildSquad(const std::string& fields) {
        // The squad gathers its soldiers under itself, as CollectTrans is the path of its own
        // object.
        const auto squad = Build<Squad>(
            "Components: { Squad: { DefaultTemplate: Test/Soldier, CollectTrans: ., " + fields + " } }", Hero->Trans);
        squad->Init();
        return squad;
    }

    Ref<Recruiter> BuildRecruiter(const std::string& fields, const std::string& more = "") {
        const auto item =
            Build<Recruiter>("Position: [0, 0, 10]\nComponents:\n  BoxCollider: { IsTrigger: true }\n  "
                             "Recruiter: { LayerMask: [Player], DeSpawnMode: None, EffectMode: UnLimit, " +
                             fields + " }\n" + more);
        item->Init();
        return item;
    }

    void Visit() {
        Hero->SetPosition({0, 0, 10});
        RunFrames(3);
        // Stepping back to the origin ends the contact, so that a second Visit is a fresh touch
        // rather than a continued one.
        Hero->SetPosition({});
        RunFrames(3);
    }

    const Ref<Player> Hero = BuildPlayer();
};

TEST_F(CollectTest, StackedCrowdFillsLayersAndOutgrowsItsCache) {
    const auto squad = BuildSquad("StackGird: [2, 2], CachePointCount: 3");
    const auto soldiers = squad->Add(5, true);
    ASSERT_EQ(squad->Count(), 5);
    // A 2 by 2 grid holds four soldiers in a layer, so the fifth, index 4, opens the next layer at
    // height 1.
    EXPECT_EQ(soldiers[4]->Trans->LocalPosition(), Vector3(0, 1, 0));
    // The new cache size is twice the five places needed. Doubling the old size of 3 would have
    // given 6.
    EXPECT_EQ(squad->CachePointCount, 10);
    EXPECT_EQ(squad->CachePositionList.Count(), 10);
    EXPECT_EQ(squad->Arrived, soldiers) << "immediately, so at once";
    EXPECT_TRUE(squad->Add(0).IsEmpty());
}

TEST_F(CollectTest, NewcomersFlyInAndOnlyThoseStillGatheredArrive) {
    for (const char* mode : {"Stack", "Circle"}) {
        SCOPED_TRACE(mode);
        const auto squad = BuildSquad(std::string("PlaceType: ") + mode + ", CollectDuration: 0.5");
        const auto soldiers = squad->Add(3);
        const Vector3 place = soldiers[2]->Trans->LocalPosition();
        RunFrames(3);
        EXPECT_NE(soldiers[2]->Trans->LocalPosition(), place) << "still on its way";

        // Remove takes the last soldier, here in mid-flight. It is then unparented and put far
        // away, so that any later pull towards the squad shows in its position.
        const auto deserter = squad->Remove();
        EXPECT_EQ(deserter, soldiers[2]);
        deserter->ClearParent();
        deserter->SetPosition({50, 0, 0});
        // Just beyond the collect duration of 0.5, so the two soldiers still gathered have landed.
        RunSeconds(0.6f);
        EXPECT_EQ(squad->Arrived, (List{soldiers[0], soldiers[1]}));
        EXPECT_THAT(soldiers[1]->Trans->LocalPosition(), IsNear(squad->CachePositionList[1]));
        // One comparison covers both modes: in Stack the deserter must still be at x = 50, in
        // Circle it must have been moved from there.
        EXPECT_EQ(deserter->Position() == Vector3(50, 0, 0), std::string(mode) == "Stack")
            << "a follower still lands on its place";
        DestroyImmediate(squad->GetSceneObject());
    }
}

TEST_F(CollectTest, ItemAddsTakesAwayOrSetsTheCrowdOfItsTarget) {
    const auto squad = BuildSquad("");
    const struct {
        const char* Fields;
        int Count;
    } cases[] = {
        {"Value: 3", 3},
        {"ValueMode: Reduce, Value: 2", 1},
        {"ValueMode: SetValue, Value: 4", 4},
        {"ValueMode: SetValue, Value: 4", 4},
        {"ValueMode: SetValue, Value: 0", 0},
        {"ValueMode: None", 0},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.Fields);
        const auto item = BuildRecruiter(std::string("Immediately: true, ") + expected.Fields);
        const auto before = squad->EntityList;
        Visit();
        EXPECT_EQ(squad->Count(), expected.Count);
        // Setting 4 on a crowd of 4 must leave the same soldiers in the same order, not replace
        // them with new ones.
        if (expected.Count == before.Count()) {
            EXPECT_EQ(squad->EntityList, before) << "nobody was swapped";
        }
        // Every case builds its item at the same spot, so the old one has to go before the next
        // visit.
        DestroyImmediate(item->GetSceneObject());
    }
}

TEST_F(CollectTest, ItemHandsOverCopiesOfItsModelsOnce) {
    const auto squad = BuildSquad("");
    const auto item = BuildRecruiter("AddMode: SubInstance, Immediately: true, EntityInstanceTemplate: [./A, ./B]",
                                     "Children: [{ Name: A, Position: [1, 0, 0], Components: { Soldier: } }, { Name: "
                                     "B, Components: { Soldier: } }]");
    ASSERT_EQ(item->EntityInstance.Count(), 2);
    // The copy of A stands where its model does: local x = 1 under an item at z = 10. The model
    // itself is switched off.
    EXPECT_EQ(item->EntityInstance[0]->Position(), Vector3(1, 0, 10));
    EXPECT_FALSE(item->EntityInstanceTemplate[0]->GetSceneObject()->ActiveSelf());
    const auto copies = item->EntityInstance;
    Visit();
    Visit();
    // After two visits the crowd is still exactly the two copies, so the second touch handed over
    // nothing.
    EXPECT_EQ(squad->EntityList, copies);
    EXPECT_EQ(copies[0]->Parent(), squad->Trans);
}

TEST_F(CollectTest, ListRenderKeepsItsInstancesAtItsPlace) {
    const auto banners = Build<Banners>("Components: { Banners: { Template: Test/Soldier, RenderTrans: ./Pole } }\n"
                                        "Children: [{ Name: Pole, Position: [0, 3, 0] }]");
    int spawned = 0;
    const auto first = banners->Spawn(3, [&](Ref<Soldier>) { ++spawned; });
    EXPECT_EQ(spawned, 3);
    EXPECT_EQ(first[2]->Position(), Vector3(0, 3, 0));
    banners->DeSpawn();
    // DeSpawn without an argument takes one instance off the end of the list and deactivates it.
    // Init then empties the rest.
    EXPECT_EQ(banners->InsList(), (List{first[0], first[1]}));
    EXPECT_FALSE(first[2]->GetSceneObject()->ActiveSelf());
    banners->Init();
    EXPECT_TRUE(banners->InsList().IsEmpty());
}

}  // namespace

}  // namespace Tavo::Game
