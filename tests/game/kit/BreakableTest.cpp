#include <fmt/format.h>

#include "engine/reflect/Registry.h"
#include "game/kit/items/breakable/ItemBreakable.h"
#include "tests/support/IsNear.h"
#include "tests/support/game/SmallSceneTest.h"

namespace Tavo::Game {

namespace {

struct Bang : GameEffect {
    int Plays = 0;
    using GameEffect::Play;
    // Counts the call and drops the callback. The using-declaration above keeps the other Play
    // overloads visible, which this override would otherwise hide.
    void Play(Action) override { ++Plays; }
};

class BreakableTest : public Testing::SmallSceneTest {
protected:
    BreakableTest() { Registry::Register<Bang>(); }

    /// A crate at (0, 0, 10) of `pieces` pieces in a row along x, one unit apart, starting at its centre.
    Ref<ItemBreakable> BuildCrate(int pieces, const std::string& fields = "", bool enableBreak = true) {
        std::string children;
        std::string list;
        for (int i = 0; i < pieces; ++i) {
            // Doubled braces come out as single literal ones. The index serves as both name and x,
            // so piece 2 is P2 at local (2, 0, 0).
            children += fmt::format(
                "{{ Name: P{0}, Position: [{0}, 0, 0], Components: {{ SphereCollider: {{ Radius: 0.2 }} }} }}, ", i);
            list += fmt::format("./Pieces/P{}, ", i);
        }
        // `fields` lands right behind the closing bracket of BrokenList, so a non-empty value must
        // start with its own comma.
        const auto crate = Build<ItemBreakable>(fmt::format(R"(
Position: [0, 0, 10]
Components:
  BoxCollider: {{ IsTrigger: true, Size: 2 }}
  ItemBreakable: {{ LayerMask: [Player], EnableBreak: {}, NormalTrans: ./Whole, BrokenTrans: ./Pieces, BrokenEffect: ./Bang, BrokenList: [{}] {} }}
Children:
  - {{ Name: Whole }}
  - {{ Name: Bang, Components: {{ Bang: }} }}
  - {{ Name: Pieces, Children: [{}] }})",
                                                            enableBreak, list, fields, children));
        crate->Init();
        return crate;
    }

    int Plays(Ref<ItemBreakable> crate) const { return crate->BrokenEffect.As<Bang>()->Plays; }

    const Ref<Player> Hero = BuildPlayer();
};

TEST_F(BreakableTest, ShareOfPiecesRoundsHalvesToEven) {
    // Half of 5 is 2.5 and gives 2, half of 7 is 3.5 and gives 4, and half of 4 is exactly 2.
    for (const auto& [pieces, exploded] : {std::pair{5, 2}, {7, 4}, {4, 2}}) {
        const auto crate = BuildCrate(pieces);
        crate->Explode(0.5f);
        EXPECT_EQ(pieces - crate->RemainCount(), exploded) << pieces;
        EXPECT_FALSE(crate->NormalTrans->GetSceneObject()->ActiveSelf());
        EXPECT_FLOAT_EQ(crate->BreakProgress(), static_cast<float>(exploded) / static_cast<float>(pieces));
        crate->Explode(1.0f);
        EXPECT_TRUE(crate->IsBroken());
        // Two explosions, one play: finishing off a crate that is already partly broken does not
        // start the effect again.
        EXPECT_EQ(Plays(crate), 1);
        DestroyImmediate(crate->GetSceneObject());
    }
}

TEST_F(BreakableTest, TouchThrowsEveryPieceOnceAndEndsTheItem) {
    const auto crate = BuildCrate(3, ", DeSpawnMode: None, EffectMode: UnLimit");
    EXPECT_TRUE(crate->IsFull());
    EXPECT_TRUE(crate->NormalTrans->GetSceneObject()->ActiveSelf());
    EXPECT_FALSE(crate->BrokenList[0]->GetSceneObject()->ActiveSelf());
    // Read before the touch, as both the throw and the return after Init are measured against it.
    const Vector3 rest = crate->BrokenList[2]->Position();

    Hero->SetPosition({0, 0, 10});
    RunFrames(3);
    EXPECT_FALSE(crate->Active);
    EXPECT_FALSE(crate->NormalTrans->GetSceneObject()->ActiveSelf());
    EXPECT_TRUE(crate->BrokenList[2]->GetSceneObject()->ActiveSelf());
    RunSeconds(0.5f);
    EXPECT_GT(Vector3::Distance(crate->BrokenList[2]->Position(), rest), 0.5f) << "thrown";
    crate->Explode();
    EXPECT_EQ(Plays(crate), 1);
    RunSeconds(6);
    EXPECT_FALSE(crate->BrokenList[2]->GetSceneObject()->ActiveSelf()) << "gone after its delay";

    crate->Init();
    EXPECT_TRUE(crate->IsFull() && crate->Active);
    EXPECT_EQ(crate->BrokenList[2]->Position(), rest);
}

TEST_F(BreakableTest, PartialBreakTakesOnlyPiecesNearTheToucher) {
    const auto crate = BuildCrate(8, ", BreakMode: Partial, DeSpawnMode: None, EffectMode: UnLimit");
    Hero->SetPosition({6, 0, 30});
    RunFrames();
    // Called by hand because the hero stands 20 units from the nearest piece, P6, far outside the
    // trigger box.
    crate->OnEnter(Hero);
    EXPECT_TRUE(crate->IsFull() && crate->Active) << "too far from every piece";
    crate->OnExit(Hero);

    Hero->SetPosition({0, 0, 10});
    RunFrames(3);
    // Seen from the crate's centre, P0 at distance 0 and P1 at 1 are taken, while P2 at 2 stays
    // and becomes the front of the remaining list.
    EXPECT_EQ(crate->RemainCount(), 6) << "within the unit ball's diagonal";
    EXPECT_TRUE(crate->Active);
    EXPECT_EQ(crate->CurrentBrokenDataList.Front()->Transform->Name(), "P2");
}

TEST_F(BreakableTest, WithoutBreakingTheFirstTouchEndsIt) {
    const auto crate = BuildCrate(3, ", DeSpawnMode: None, EffectMode: UnLimit", false);
    Hero->SetPosition({0, 0, 10});
    RunFrames(3);
    EXPECT_FALSE(crate->Active);
    // Nothing remains although no piece was thrown: the whole model is still showing and the
    // effect never played.
    EXPECT_EQ(crate->RemainCount(), 0);
    EXPECT_TRUE(crate->NormalTrans->GetSceneObject()->ActiveSelf());
    EXPECT_EQ(Plays(crate), 0);
}

TEST_F(BreakableTest, WithoutBodiesPiecesArcAwayAndVanish) {
    const auto crate = BuildCrate(3, ", Config: { UseRigidbody: false, ExplodeForce: 2, ExplodeRange: 4 }");
    EXPECT_FALSE(crate->BrokenList[2]->GetComponent<Rigidbody>());
    crate->Explode();
    const auto piece = crate->BrokenList[2];
    EXPECT_FALSE(crate->CacheBrokenDataList[2]->Collider->Enabled());
    float highest = 0;
    for (int frame = 0; frame < 30; ++frame) {
        RunFrames();
        highest = std::max(highest, piece->Position().Y);
    }
    EXPECT_NEAR(highest, 2, 0.1);
    RunSeconds(1.2f);
    EXPECT_FALSE(piece->GetSceneObject()->ActiveSelf());
    // P2 starts at x = 2 and lands ExplodeRange = 4 further out, at x = 6. The peak of 2 checked
    // above equals ExplodeForce.
    EXPECT_THAT(piece->Position(), IsNear(Vector3(6, 0, 10)));
}

}  // namespace

}  // namespace Tavo::Game
