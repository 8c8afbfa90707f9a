#include <cmath>

#include "engine/base/maths/Quaternion.h"
#include "engine/base/maths/Ray.h"
#include "engine/physics/3d/Collider.h"
#include "engine/platform/store/KeyValueStore.h"
#include "engine/platform/window/Screen.h"
#include "engine/render/camera/Camera.h"
#include "framework/data/json/JsonMapper.h"
#include "game/core/level/LevelSaveInfo.h"
#include "game/farm/buildings/BuildingBase.h"
#include "game/farm/buildings/BuildingOrder.h"
#include "game/farm/map/TextureManager.h"
#include "game/farm/pages/UIGame.h"
#include "game/farm/products/ProductData.h"
#include "tests/game/farm/FarmTest.h"

namespace Tavo::Testing {

using namespace Game;

namespace {

class Area : public FarmTest {
protected:
    /// Stands at the locked area's gate for long enough to pay for it.
    void CallAtLockedArea() {
        PutTrainAtStart();
        PutTrainAtGate();
        RunSeconds(LockedArea()->UnlockWaitDuration + 0.5f);
    }

    /// Facing the land, with its nose against the fence under the tag.
    void PutTrainAtGate() {
        EntityBase::Player()->SetForward(-Outward());
        PutTrainAt(Gate());
    }

    static Vector3 Gate(const WorldMapArea& area = *LockedArea()) {
        constexpr float Nose = 2.45f;  // From the train's position.
        const Vector3 centre = area.LockObj->GetComponent<Collider>()->Bounds().Center;
        return Vector3(centre.X, 0, centre.Z) + Outward(area) * Nose;
    }

    /// From the land through its gate.
    static Vector3 Outward(const WorldMapArea& area = *LockedArea()) {
        const Vector3 centre = area.LockObj->GetComponent<Collider>()->Bounds().Center;
        const Vector3 way = centre - area.Position();
        return std::abs(way.X) > std::abs(way.Z) ? Vector3(way.X > 0 ? 1.f : -1.f, 0, 0)
                                                 : Vector3(0, 0, way.Z > 0 ? 1.f : -1.f);
    }

    /// Holds a finger that far from where it came down.
    void Hold(Vector2 drag, float seconds) {
        const Vector2 anchor = Screen::Size() / 2;
        Press(anchor);
        MoveTo(anchor + drag);
        RunSeconds(seconds);
        Release();
    }

    /// A drag that steers against `way`, turned that many degrees off it.
    static Vector2 Into(Vector3 way, float degrees) {
        const Vector3 in = Quaternion::AngleAxis(degrees, Vector3::Up()) * -way;
        return Vector2(in.X, in.Z) * 200;
    }

    static void SetLocked(WorldMapArea& area, bool isLocked) {
        area.Info->Lock = isLocked;
        area.Info->UnlockValue = 0;
        area.Refresh();
    }

    static void SetPrice(int cost, int speed) { LockedArea()->Data = {true, cost, speed}; }

    /// Neither the coins nor what the land has been paid moved.
    static void ExpectUnpaid(const WorldMapArea& area, int coins) {
        EXPECT_EQ(Farm::Coins(), coins);
        EXPECT_EQ(area.Info->UnlockValue, 0);
    }

    /// Puts the train there facing that way, steers it on that way for `held` seconds if any, and leaves it standing
    /// for longer than the land waits before it takes coins: it takes none.
    void ExpectStandingThereToPayNothing(const WorldMapArea& area, Vector3 facing, Vector3 at, float held = 0) {
        constexpr int Coins = 100000;
        SetCoins(Coins);
        EntityBase::Player()->SetForward(facing);
        PutTrainAt(at);
        if (held > 0) Hold(Into(-facing, 0), held);
        RunSeconds(area.UnlockWaitDuration + 0.5f);
        ExpectUnpaid(area, Coins);
    }
};

TEST_F(Area, IsPaidForInStepsAndStaysOpen) {
    Play();
    SetPrice(100, 30);
    SetCoins(85);
    CallAtLockedArea();
    EXPECT_EQ(Farm::Coins(), 25) << "less than a step is left";
    EXPECT_FALSE(LockedArea()->BlockList.Front()->Collider->Enabled());

    SetCoins(45);
    RunSeconds(1);
    EXPECT_EQ(Farm::Coins(), 45) << "until it is entered again";
    CallAtLockedArea();
    EXPECT_EQ(Farm::Coins(), 5);
    PutTrainAt(LockedArea()->Position());
    EXPECT_TRUE(LockedArea()->BlockList.Front()->Collider->Enabled()) << "open to a train that drives in";

    Retry();
    EXPECT_TRUE(LockedArea()->IsUnlock());
}

// Bought at its gate, the land took the train for its own from then on: back in the yard, or on leaving another field,
// the game page showed that land's gauge at 0 %.
TEST_F(Area, LandBoughtAtItsGateLetsTheTrainGoWhenItDrivesAway) {
    Play();
    SetPrice(100, 50);
    SetCoins(100);
    CallAtLockedArea();
    ASSERT_TRUE(LockedArea()->IsUnlock());
    PutTrainAtStart();
    RunSeconds(0.5f);
    EXPECT_FALSE(Farm::Train()->CurrentArea) << "at the start";
    EXPECT_FALSE(UIGame::Ins()->CutProgressObj->ActiveInHierarchy());
    PutTrainAt(LockedArea()->Position());
    RunSeconds(0.5f);
    EXPECT_EQ(Farm::Train()->CurrentArea, LockedArea()) << "driven into it";

    PutTrainAt(Field()->Position());
    RunSeconds(0.5f);
    PutTrainAtStart();
    RunSeconds(0.5f);
    EXPECT_FALSE(Farm::Train()->CurrentArea) << "after a field";
}

// A full train nosed in at a gate showed "FULL" over the price below it, and the top of the screen a gauge of the
// land's work at 0 %, though none can be done there.
TEST_F(Area, ATrainAtAGateShowsThePriceAndNeitherThatItIsFullNorTheLandsWork) {
    Play();
    SetCoins(0);
    Carry("Hay", Farm::Train()->Capacity);
    const Ref<SceneObject> badge = Farm::Train()->FullTip, gauge = UIGame::Ins()->CutProgressObj;
    PutTrainAt(Field()->Position());
    RunSeconds(0.5f);
    EXPECT_TRUE(badge->ActiveInHierarchy());
    EXPECT_TRUE(gauge->ActiveInHierarchy());
    CallAtLockedArea();
    EXPECT_FALSE(badge->ActiveInHierarchy());
    EXPECT_FALSE(gauge->ActiveInHierarchy());
    PutTrainAtStart();
    RunSeconds(0.5f);
    EXPECT_TRUE(badge->ActiveInHierarchy());
}

// Working the field beside one, a train that turned at the field's edge brushed its gate and paid 48 coins into it.
TEST_F(Area, ATrainThatOnlyBrushesTheGatePaysNothing) {
    Play();
    SetCoins(1000);
    PutTrainAtStart();
    PutTrainAtGate();
    RunSeconds(1);  // Turning there and driving on.
    PutTrainAtStart();
    RunSeconds(1);
    EXPECT_EQ(Farm::Coins(), 1000);
    EXPECT_EQ(LockedArea()->Info->UnlockValue, 0);
}

// The lanes between the small plots led straight into the large plots' gates, so that a train that stopped at a lane's
// end, its nose at the fence, paid 280 coins into the field below while it was harvesting the one beside the lane.
TEST_F(Area, ATrainHeldAtTheEndOfALaneIntoLockedLandPaysNothing) {
    Play();
    // Each lane between two neighbours of a row, and the locked area that it runs into below them.
    List<std::pair<float, Ref<WorldMapArea>>> ends;
    for (const auto& west : Farm::Areas())
        for (const auto& east : Farm::Areas()) {
            const Rect a = Farm::GroundOf(*west), b = Farm::GroundOf(*east);
            if (a.Center().Y != b.Center().Y || b.XMin() <= a.XMax() || b.XMin() - a.XMax() > 4.5f) continue;
            const float lane = (a.XMax() + b.XMin()) / 2;
            Ref<WorldMapArea> end;
            for (const auto& below : Farm::Areas()) {
                const Rect c = Farm::GroundOf(*below);
                if (c.YMax() <= a.YMin() && c.XMin() < lane && c.XMax() > lane &&
                    (!end || c.YMax() > Farm::GroundOf(*end).YMax()))
                    end = below;
            }
            if (end && !end->IsUnlock()) ends.Add({lane, end});
        }
    ASSERT_EQ(ends.Count(), 2);

    constexpr int Coins = 100000;
    for (const auto& [lane, end] : ends)
        // Down the lane and held into the fence at its end, straight or turned as far as the lane lets it.
        for (const float degrees : {0.f, 25.f, -25.f}) {
            SCOPED_TRACE(end->GetSceneObject()->Name() + " at " + std::to_string(lane) + ", " +
                         std::to_string(degrees) + " degrees off");
            SetCoins(Coins);
            EntityBase::Player()->SetForward({0, 0, -1});
            PutTrainAt({lane, 0, Farm::GroundOf(*end).YMax() + 8});
            Hold(Into({0, 0, 1}, degrees), 8);
            EXPECT_LT(Farm::TrainPosition().Y, Farm::GroundOf(*end).YMax() + 3) << "at the lane's end";
            ExpectUnpaid(*end, Coins);
        }
}

// A small plot's gate was its whole north edge: a train turning along the road below the pads, caught on the Copper
// Pit's north-east corner with its nose over the corner post, bought the pit.
TEST_F(Area, ATrainCaughtOnASmallPlotsCornerPaysNothing) {
    Play();
    constexpr float Nose = 2.45f;  // From the train's position.
    int corners = 0;
    for (const auto& area : Farm::Areas()) {
        if (area->IsUnlock() || area->MapSize != Vector2Int(4, 4)) continue;
        const Rect ground = Farm::GroundOf(*area);
        const float fence = ground.YMax() + 0.25f;
        for (const float side : {-1.f, 1.f}) {
            SCOPED_TRACE(area->GetSceneObject()->Name() + (side > 0 ? ", east corner" : ", west corner"));
            const float corner = side > 0 ? ground.XMax() + 0.25f : ground.XMin() - 0.25f;
            PutTrainAtStart();
            RunSeconds(0.5f);
            // Heading along the fence towards the plot's middle, the nose half a unit over the corner.
            ExpectStandingThereToPayNothing(*area, {-side, 0, 0},
                                            {corner - side * 0.5f + side * Nose, 0, fence + 0.5f});
            ++corners;
        }
    }
    EXPECT_EQ(corners, 4);
}

// A train that stopped on its way along the road with its nose in a small plot's gate, turned down the lane beside it,
// paid 15 coins into East Field while the player looked around. Only one that faces the land through its gate pays.
TEST_F(Area, ATrainWithItsNoseInTheGateTurnedAlongTheFencePaysOnlyOnceItFacesTheLand) {
    Play();
    constexpr float Nose = 2.45f;  // From the train's position.
    int areas = 0;
    for (const auto& area : Farm::Areas()) {
        if (!area->Data.DefaultLock) continue;
        for (const auto& other : Farm::Areas())
            if (other->Data.DefaultLock) SetLocked(*other, other == area);
        const Vector3 gate = area->LockObj->GetComponent<Collider>()->Bounds().Center;
        const Vector3 in = -Outward(*area);
        for (const float degrees : {50.f, -50.f, 70.f, -70.f}) {
            SCOPED_TRACE(area->GetSceneObject()->Name() + ", turned " + std::to_string(degrees) + " degrees off");
            PutTrainAtStart();
            const Vector3 facing = Quaternion::AngleAxis(degrees, Vector3::Up()) * in;
            ExpectStandingThereToPayNothing(*area, facing, Vector3(gate.X, 0, gate.Z) - facing * (Nose - 0.3f));
            RunSeconds(area->UnlockWaitDuration);
            ExpectUnpaid(*area, 100000);
        }
        // Turned in at the same spot, it pays once it has stood there for the wait.
        EntityBase::Player()->SetForward(in);
        PutTrainAt(Vector3(gate.X, 0, gate.Z) - in * (Nose - 0.3f));
        RunSeconds(area->UnlockWaitDuration + 0.5f);
        EXPECT_GT(area->Info->UnlockValue, 0) << area->GetSceneObject()->Name();
        ++areas;
    }
    EXPECT_GE(areas, 8);
}

// A large plot's gate stood at the foot of the plot above it, where a train that works that plot turns: one that had
// mined the Copper Pit and stood between two strokes at its south edge, its nose at the fence below, paid 910 coins
// into the Brook Field.
TEST_F(Area, ATrainThatWorksTheLandAboveAndStopsAtItsEdgePaysNothingIntoTheLandBelow) {
    Play();
    List<Ref<WorldMapArea>> lots;
    for (const auto& building : Farm::Buildings()) lots.Add(building->Block->Area);
    int cases = 0;
    for (const auto& below : Farm::Areas()) {
        if (!below->Data.DefaultLock) continue;
        for (const auto& other : Farm::Areas())
            if (other->Data.DefaultLock) SetLocked(*other, other == below);
        // The row just above it, where it lies under that row's land.
        const Rect land = Farm::GroundOf(*below);
        List<Rect> above;
        for (const auto& area : Farm::Areas()) {
            const Rect ground = Farm::GroundOf(*area);
            if (lots.Contains(area) || ground.YMin() < land.YMax() || ground.XMax() <= land.XMin() ||
                ground.XMin() >= land.XMax())
                continue;
            if (!above.IsEmpty() && ground.YMin() > above.Front().YMin()) continue;
            if (!above.IsEmpty() && ground.YMin() < above.Front().YMin()) above.Clear();
            above.Add(ground);
        }
        for (const Rect& ground : above) {
            // One in from its south edge, and from the foot of each side.
            List<Vector2> stops;
            for (float x = ground.XMin() + 1; x < ground.XMax(); x += 2) stops.Add({x, ground.YMin() + 1});
            for (const float x : {ground.XMin() + 1, ground.XMax() - 1}) stops.Add({x, ground.YMin() + 3});
            for (const Vector2 stop : stops)
                // Driven out of it any way from straight down to back up the side, held into whatever stops it, and
                // left standing there.
                for (const float degrees : {0.f, 30.f, -30.f, 60.f, -60.f, 90.f, -90.f, 120.f, -120.f}) {
                    SCOPED_TRACE(below->GetSceneObject()->Name() + " from " + std::to_string(stop.X) + ", " +
                                 std::to_string(stop.Y) + " at " + std::to_string(degrees) + " degrees");
                    SetLocked(*below, true);
                    const Vector3 way = Quaternion::AngleAxis(degrees, Vector3::Up()) * Vector3(0, 0, -1);
                    ExpectStandingThereToPayNothing(*below, way, {stop.X, 0, stop.Y}, 1.2f);
                    ++cases;
                }
        }
    }
    EXPECT_GT(cases, 300);
}

TEST_F(Area, ATrainHeldAtAGateFromTheOpenLandBeforeItPaysTheWholePrice) {
    Play();
    for (const auto& area : Farm::Areas()) {
        if (!area->Data.DefaultLock) continue;
        // From 2 short of the fence, over the land or the verge before the gate (as far out on the verge as the
        // train goes, at a large plot's side): facing the land, and steered at it straight or aslant, or facing along
        // the fence either way, as on the way down the verge or along the road, and steered straight at it.
        for (const auto& other : Farm::Areas())
            if (other->Data.DefaultLock) SetLocked(*other, other == area);
        for (const auto& [facing, degrees] :
             {std::pair{0.f, 0.f}, {0.f, 20.f}, {0.f, -20.f}, {0.f, 30.f}, {0.f, -30.f}, {90.f, 0.f}, {-90.f, 0.f}}) {
            SCOPED_TRACE(area->GetSceneObject()->Name() + ", turned " + std::to_string(facing) + " and steered " +
                         std::to_string(degrees) + " degrees off");
            SetLocked(*area, true);
            SetCoins(area->Data.UnlockCost + 7);
            PutTrainAtStart();
            EntityBase::Player()->SetForward(Quaternion::AngleAxis(facing, Vector3::Up()) * -Outward(*area));
            PutTrainAt(Gate(*area) + Outward(*area) * 2);
            const float paying = static_cast<float>(area->Data.UnlockCost) / area->Data.UnlockSpeed / 60;
            Hold(Into(Outward(*area), degrees), 1.5f + area->UnlockWaitDuration + paying + 0.5f);
            EXPECT_TRUE(area->IsUnlock());
            EXPECT_EQ(Farm::Coins(), 7);
        }
    }
}

// The price tag shows where to stand: a player drives up to the fence under it, level with it as it shows in the view.
// A large plot's tag once hung 3 in from its gate's fence, over the field, and read as belonging to the fence above
// it or below it.
TEST_F(Area, ATagShowsOverItsGateAndATrainNosedInLevelWithItPaysTheWholePrice) {
    Play();
    const auto camera = Camera::Main();
    ASSERT_TRUE(camera);
    int areas = 0;
    for (const auto& area : Farm::Areas()) {
        if (!area->Data.DefaultLock) continue;
        for (const auto& other : Farm::Areas())
            if (other->Data.DefaultLock) SetLocked(*other, other == area);
        const Vector3 out = Outward(*area);
        const Vector3 along(std::abs(out.Z), 0, std::abs(out.X));
        const Bounds gate = area->LockObj->GetComponent<Collider>()->Bounds();
        const auto tag = area->LockObj->GetTransform()->Find("PriceTag/Board");
        ASSERT_TRUE(tag);
        // As it shows from before the gate, where the player comes to it: the point of the ground behind its middle.
        PutTrainAtStart();
        EntityBase::Player()->SetForward(-out);
        PutTrainAt(Gate(*area) + out * 2);
        RunSeconds(2);
        const Ray ray = camera->ScreenPointToRay(camera->WorldToScreenPoint(tag->Position()).XY());
        const Vector3 shown = ray.GetPoint(-ray.Origin.Y / ray.Direction.Y);
        SCOPED_TRACE(area->GetSceneObject()->Name() + ", its tag over " + std::to_string(shown.X) + ", " +
                     std::to_string(shown.Z));
        // The board, 4.3 wide and 1.4 high, reaches across the fence from there.
        EXPECT_LE(std::abs(Vector3::Dot(shown - gate.Center, out)), 2.f) << "over the gate's fence";
        EXPECT_LE(std::abs(Vector3::Dot(shown - gate.Center, along)), Vector3::Dot(gate.Extents, along))
            << "between the gate's ends";
        // Level with where it shows, and with where it stands.
        for (const Vector3 level : {shown, tag->Position()}) {
            SetLocked(*area, true);
            SetCoins(area->Data.UnlockCost + 7);
            PutTrainAtStart();
            EntityBase::Player()->SetForward(-out);
            PutTrainAt(Gate(*area) + along * Vector3::Dot(level - gate.Center, along) + out * 2);
            const float paying = static_cast<float>(area->Data.UnlockCost) / area->Data.UnlockSpeed / 60;
            Hold(Into(out, 0), 1.5f + area->UnlockWaitDuration + paying + 0.5f);
            EXPECT_TRUE(area->IsUnlock());
            EXPECT_EQ(Farm::Coins(), 7);
        }
        ++areas;
    }
    EXPECT_GE(areas, 8);
}

TEST_F(Area, LockedGroundCannotBeWorked) {
    Play();
    PutTrainAtGate();
    GlideTo(Gate() + Vector3(1, 0, 0));
    ASSERT_EQ(Farm::Train()->CurrentArea, LockedArea());
    EXPECT_EQ(Farm::ProgressOf(*LockedArea()), 0);
}

TEST_F(Area, StopsTakingCoinsWhenLeftForANeighbour) {
    Play();
    SetCoins(1000);
    LockedArea()->OnEnter(EntityBase::Player());
    Field()->OnEnter(EntityBase::Player());
    LockedArea()->OnExit(EntityBase::Player());
    RunSeconds(1);
    EXPECT_EQ(Farm::Coins(), 1000);
    EXPECT_EQ(Farm::Train()->CurrentArea, Field());
}

TEST_F(Area, NoticesATrainThatWasInItAtARestart) {
    Play();
    SetPrice(10, 10);
    PutTrainAtGate();
    Retry();
    SetCoins(10);
    CallAtLockedArea();
    EXPECT_TRUE(LockedArea()->IsUnlock());
}

TEST_F(Area, RetryKeepsTheTrackTheLoadAndWhatLiesAbout) {
    Play();
    Carry("Corn", Farm::Train()->Capacity - 2);
    PutTrainAt(Field()->Position());
    GlideTo(Field()->Position() + Vector3(3, 0, 0));
    const auto load = LoadTypes();
    const int ground = Ground();
    const float progress = Farm::ProgressOf(*Field());
    ASSERT_GT(ground, 0);

    for (int i = 0; i < 2; ++i) {
        Retry();
        RunSeconds(1);
        EXPECT_EQ(LoadTypes(), load);
        EXPECT_EQ(Ground(), ground);
        EXPECT_EQ(Farm::ProgressOf(*Field()), progress);
        for (const auto& product : WorldMap::Ins()->ProductList)
            ASSERT_TRUE(product->IsActiveAndEnabled() && product->Collider->Enabled());
    }
}

TEST_F(Area, SaveWithUnknownNamesKeepsTheRest) {
    const auto level = LevelSaveInfo::GetInfo(1);
    level->SceneProductList = {MakeShared<ProductData>("Turnip"), nullptr,
                               MakeShared<ProductData>("Hay", Vector3(9, 0, -5))};
    level->TrainProductList = {MakeShared<ProductData>("Corn"), MakeShared<ProductData>("Turnip")};
    Play();
    EXPECT_THAT(LoadTypes(), testing::ElementsAre("Corn"));
    ASSERT_EQ(Ground(), 1);
    EXPECT_EQ(WorldMap::Ins()->ProductList.Front()->Position(), Vector3(9, 0, -5));
    EXPECT_THAT(LogLines, testing::Contains(testing::HasSubstr("\"Turnip\"")));

    const auto &strange = Field()->BlockList[0]->Info, &sown = Field()->BlockList[1]->Info;
    strange->CurrentPhase = WorldBlockPhaseType::Ore;
    sown->CurrentPhase = WorldBlockPhaseType::Plant;
    sown->SeedType = "TurnipSeed";
    Retry();
    EXPECT_EQ(strange->CurrentPhase, WorldBlockPhaseType::Grass);
    EXPECT_FALSE(sown->HasSeed());
}

// A save copies the text of the products that stayed put since the last one: those that moved, went or came must not
// keep the last save's.
TEST_F(Area, EachSaveHoldsTheGroundAsItStandsThen) {
    Play();
    const auto spawn = [](Vector3 position) {
        const auto product = WorldMap::Ins()->ProductList.Add(Game::Product::Spawn(TypeNamed("Hay")->Template));
        product->SetPosition(position);
    };
    const auto ground = [] {
        std::string text;
        for (const auto& product : WorldMap::Ins()->ProductList)
            text += (text.empty() ? "" : ",") + product->SavedForm()->Json();
        return R"("SceneProductList":[)" + text + "],";
    };
    const auto stored = [] { return KeyValueStore::GetString("Furrow.LevelSaveInfo_1"); };
    for (int i = 0; i < 4; ++i) spawn({static_cast<float>(i), 0, -8});
    Suspend();
    EXPECT_THAT(stored(), testing::HasSubstr(ground()));

    List<Ref<Game::Product>>& products = WorldMap::Ins()->ProductList;
    products[1]->SetPosition({5, 0, -9});
    products.Front()->Trans->Parent()->Translate({0, 0, 1});
    products[2]->DeSpawn();
    spawn({7, 0, -7});
    Suspend();
    EXPECT_THAT(stored(), testing::HasSubstr(ground()));
    EXPECT_THAT(stored(), testing::HasSubstr(R"({"Type":"Hay","Position":"5,0,-8"})")) << "moved with its parent";

    EntityBase::CurrentLevelInfo()->SceneProductList = {MakeShared<ProductData>("Corn", Vector3(1, 0, 2)), nullptr};
    EntityBase::CurrentLevelInfo()->Save();
    EXPECT_THAT(stored(), testing::HasSubstr(R"("SceneProductList":[{"Type":"Corn","Position":"1,0,2"},null],)"));
}

TEST_F(Area, AreaAndBlockRecordsHaveTheirStoredForms) {
    Launch();
    const Shared<WorldMapAreaInfo>& area = Field()->Info;
    EXPECT_EQ(area->SaveKey, "WorldMapAreaInfo_" + std::to_string(Field()->Index));
    const std::string areaJson = Data::Json::JsonMapper::ToJson(area);
    EXPECT_THAT(areaJson, testing::HasSubstr("\"Index\":" + std::to_string(Field()->Index)));
    EXPECT_THAT(areaJson, testing::HasSubstr(R"("MaskTexBase64Str":"iVBORw0KGgo)"));
    EXPECT_THAT(areaJson, testing::HasSubstr(R"("Lock":false,"UnlockValue":0)"));
    EXPECT_THAT(areaJson, testing::Not(testing::HasSubstr(R"("Data")")));

    const auto block = Field()->BlockArray[1][2];
    const std::string key = std::to_string(Field()->Index) + "_1_2";
    EXPECT_EQ(block->Info->SaveKey, "WorldMapBlockInfo_" + key);
    const std::string json = Data::Json::JsonMapper::ToJson(block->Info);
    EXPECT_THAT(
        json,
        testing::HasSubstr(
            R"("CurrentPhase":10,"Lock":false,"CutProgress":0.0,"SeedType":null,"GrowTimer":0.0,"GetPlant":false)"));
    EXPECT_THAT(json, testing::HasSubstr("\"Key\":\"" + key + "\""));
    EXPECT_THAT(json, testing::Not(testing::HasSubstr("Data")));

    // A moment writes a block's record only when it has changed, and then every change.
    const auto stored = [&] {
        block->Info->StoreChanged();
        return KeyValueStore::GetString("Furrow." + block->Info->SaveKey);
    };
    EXPECT_EQ(stored(), json);
    for (const auto& change : std::initializer_list<std::function<void(WorldMapBlockInfo&)>>{
             [](auto& info) { info.CutProgress = 0.5f; }, [](auto& info) { info.GrowTimer = 2.5f; },
             [](auto& info) { info.SeedType = ""; }, [](auto& info) { info.GetPlant = true; },
             [](auto& info) { info.Lock = true; }, [](auto& info) { info.CurrentPhase = WorldBlockPhaseType::Plow; }}) {
        const std::string before = stored();
        change(*block->Info);
        EXPECT_NE(stored(), before);
        EXPECT_EQ(stored(), Data::Json::JsonMapper::ToJson(block->Info));
    }

    // Each product keeps its text from one moment to the next, for as long as it lies in one place.
    ProductData product("Hay", {1.5f, 0, -2.25f});
    EXPECT_EQ(Data::Json::JsonMapper::ToJson(product), R"({"Type":"Hay","Position":"1.5,0,-2.25"})");
    product.Position.X = 1e-5f;
    EXPECT_EQ(Data::Json::JsonMapper::ToJson(product), R"({"Type":"Hay","Position":"1E-05,0,-2.25"})");
}

// Where a pad meets the corner of the home field, the train stands in both: a train that leaves the pad belongs to the
// field again, and one that leaves the field for the pad leaves nothing in the field that thinks it is there.
TEST_F(Area, ATrainInAFieldAndOnAPadBelongsToWhicheverItStillStandsIn) {
    Play();
    SetPrice(10, 10);
    SetCoins(10);
    CallAtLockedArea();
    ASSERT_TRUE(LockedArea()->IsUnlock());
    const Ref<WorldMapArea> pad = Farm::Building(TypeOf<BuildingOrder>())->Block->Area;
    const Ref<WorldMapArea> field = LockedArea();
    // The order board's pad, brought down to the yard's edge above the north-west corner of the first locked field, so
    // that a train can stand in both.
    pad->GetTransform()->SetPosition(pad->GetTransform()->Position() - Vector3(0, 0, 2.5f));
    const Rect ground = Farm::GroundOf(*field);
    // Facing the field, with the wagon towards the pad, off the field's north-west corner.
    const Vector3 inField(ground.XMin() + 1, 0, ground.YMax() + 1), onBoth = inField + Vector3(0, 0, 1.1f);
    EntityBase::Player()->SetForward({0, 0, -1});
    PutTrainAt(inField);
    ASSERT_EQ(Farm::Train()->CurrentArea, field);
    GlideTo(onBoth);
    ASSERT_EQ(Farm::Train()->CurrentArea, pad);

    GlideTo(inField);
    EXPECT_EQ(Farm::Train()->CurrentArea, field);
    EXPECT_EQ(pad->Train, nullptr);
    const float progress = Farm::ProgressOf(*field);
    GlideTo(inField + Vector3(1, 0, -2));
    GlideTo({ground.XMax(), 0, ground.YMax() - 1});
    EXPECT_GT(Farm::ProgressOf(*field), progress) << "the field is worked on";

    // Onto the pad again, and off the field with it.
    PutTrainAt(inField);
    GlideTo(onBoth);
    GlideTo(onBoth + Vector3(0, 0, 1));
    EXPECT_EQ(Farm::Train()->CurrentArea, pad);
    EXPECT_EQ(field->Train, nullptr);
    EXPECT_FALSE(field->BlockList.Front()->Collider->Enabled());
}

}  // namespace

}  // namespace Tavo::Testing
