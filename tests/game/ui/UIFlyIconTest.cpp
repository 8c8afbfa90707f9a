/*
 * Sends icons flying to a purse and checks how many are in the air, when they land and when the
 * two actions run. The fixture's actions share a counter: one counts landings and the other notes
 * the count at the end, so a test can tell whether the end came after the last landing.
 */
#include "game/ui/fly/UIFlyIcon.h"

#include "engine/ui/text/TextGraphic.h"
#include "framework/runtime/pool/EntityPool.h"
#include "game/ui/fly/UIFlyIconItem.h"
#include "tests/support/IsNear.h"
#include "tests/support/game/SmallSceneTest.h"

namespace Tavo::Game {

namespace {

class UIFlyIconTest : public Testing::SmallSceneTest {
protected:
    int InFlight() { return (*UIFlyIcon::IconPool())[Icon].SpawnTemplatesCount(); }

    // Must stay above Layer, since members are initialised in this order and Layer's scene names
    // this template.
    const Ref<SceneObject> Icon = Define("Test/Coin", "Components: { Text: , UIFlyIconItem: { Value: . } }");
    const Ref<UIFlyIcon> Layer = Build<UIFlyIcon>(R"(
Components:
  UIFlyIcon:
    RandomStartPos: 0
    CurveX: &line [[0, 0, 1, 1], [1, 1, 1, 1]]
    CurveY: [[0, 2], [1, 2]]
    CurveScaleCoin: *line
    CurveScaleTarget: *line
    ScaleTargetDuration: 0.2
    TargetList: [{ Name: Coin, Target: ./Purse, Template: Test/Coin }, { Name: Diamond, Target: ./Purse }]
Children: [{ Name: Purse, Position: [400, 800, 0] }])");

    int Landed = 0;
    // Starts at -1 to tell an OnDone that did not run from one that ran before anything had
    // landed.
    int LandedWhenDone = -1;
    const Action OnEach = [this] { ++Landed; };
    const Action OnDone = [this] { LandedWhenDone = Landed; };
};

TEST_F(UIFlyIconTest, LeavesInBatchesAndPaysOnLanding) {
    Layer->Fly(UIFlyIcon::Coin, {}, 12, "+5", OnEach, OnDone);
    EXPECT_EQ(InFlight(), 5);
    const auto first = Layer->GetComponentInChildren<UIFlyIconItem>();
    EXPECT_EQ(first->Value->Content(), "+5");

    RunSeconds(0.5f);
    EXPECT_EQ(InFlight(), 12);
    EXPECT_EQ(Landed, 0);
    // Half of the 400 across is 200, while the flat CurveY already has the icon at the purse's
    // height of 800.
    EXPECT_THAT(first->Position(), IsNear(Vector3(200, 800, 0), 8));

    RunSeconds(0.6f);
    // A landing makes the purse grow again along the curve from 0 to 1, so its scale is below 1
    // for a moment.
    EXPECT_LT(Layer->TargetList[0].Target->LocalScale().X, 1);
    RunSeconds(0.5f);
    EXPECT_EQ(LandedWhenDone, 12);
    EXPECT_EQ(InFlight(), 0);
    EXPECT_EQ(Layer->TargetList[0].Target->LocalScale(), Vector3::One());
}

TEST_F(UIFlyIconTest, AFullSkyHoldsIconsBackAndLosesNone) {
    Layer->MaxCount = 10;
    Layer->Fly("Coin", {}, 10, OnEach);
    Layer->Fly("Coin", {}, 15, OnEach, OnDone);
    for (int frame = 0; frame < 300; ++frame) {
        RunFrames();
        ASSERT_LE(InFlight(), 10);
    }
    // Both flights count into Landed: 10 + 15.
    EXPECT_EQ(LandedWhenDone, 25);
}

TEST_F(UIFlyIconTest, AFailingActionIsLoggedAndKeepsNoIconInTheAir) {
    const Action fail = [] { throw InvalidOperationError("The purse is torn."); };
    Layer->Fly(UIFlyIcon::Coin, {}, 2, fail, OnDone);
    RunSeconds(1.5f);
    EXPECT_EQ(TakeErrors().size(), 2u);
    EXPECT_EQ(InFlight(), 0);
    // OnDone still ran, with 0 landings counted because the failing action took the place of
    // OnEach.
    EXPECT_EQ(LandedWhenDone, 0);
}

TEST_F(UIFlyIconTest, PaysAtOnceWithoutAnIcon) {
    // Diamond has no Template, so everything is paid within this call, before any frame runs.
    Layer->Fly(UIFlyIcon::Diamond, {}, 3, OnEach, OnDone);
    EXPECT_EQ(LandedWhenDone, 3);
}

}  // namespace

}  // namespace Tavo::Game
