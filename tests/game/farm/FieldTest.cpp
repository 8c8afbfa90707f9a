#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <utility>

#include "engine/base/Numeric.h"
#include "engine/platform/window/Screen.h"
#include "engine/render/Graphics.h"
#include "engine/render/camera/Camera.h"
#include "engine/render/image/Bitmap.h"
#include "engine/render/texture/Texture2D.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/TextGraphic.h"
#include "game/core/upgrade/UpgradeInfo.h"
#include "game/farm/buildings/BuildingShop.h"
#include "game/farm/crops/BlockGain.h"
#include "game/farm/crops/BlockPlant.h"
#include "game/farm/crops/Plant.h"
#include "game/farm/map/TextureManager.h"
#include "game/farm/pages/UIGame.h"
#include "game/farm/products/ProductData.h"
#include "game/farm/products/ProductInfo.h"
#include "game/farm/products/ProductManager.h"
#include "game/farm/products/ProductTypeData.h"
#include "game/farm/train/TrainToolBase.h"
#include "game/kit/stack/StackList.h"
#include "tests/game/farm/FarmTest.h"

namespace Tavo::Testing {

using namespace Game;
using Phase = WorldBlockPhaseType;

namespace {

class FieldWork : public FarmInPlay {
protected:
    /// Back and forth, a block's width at a time, until the field moves on.
    void Sweep(Ref<WorldMapArea> area) {
        const Phase phase = PhaseOfField();
        FarmTest::Sweep(area, 0, [&] { return PhaseOfField() != phase; });
    }

    static void Enter(Ref<WorldMapBlock> block) { block->OnEnter(EntityBase::Player()); }
    /// By touch, as a player steers: the finger held a little way off where it was put down.
    void DriveTo(Vector2 target) {
        const Vector2 centre = Screen::Size() / 2;
        if (!_isSteering) Press(centre);
        _isSteering = true;
        for (int frames = 0; frames < 600; ++frames) {
            const Vector2 way = target - Farm::TrainPosition();
            if (way.Magnitude() < 0.2f) return;
            MoveTo(centre + way.Normalized() * 40);
        }
        FAIL() << "no way to " << target.X << ", " << target.Y;
    }
    /// Along a lane at `z`, until the tool's front is at `x`: the player turns where they see the tool, which in a
    /// field not much longer than the train is once the train has turned round.
    void DriveToolTo(float x, float z) {
        const Vector2 centre = Screen::Size() / 2;
        if (!_isSteering) Press(centre);
        _isSteering = true;
        const float way = x > Farm::OnGround(Farm::Train()->CurrentTool->WorkPosition()).X ? 1.0f : -1.0f;
        for (int frames = 0; frames < 600; ++frames) {
            if ((x - Farm::OnGround(Farm::Train()->CurrentTool->WorkPosition()).X) * way <= 0) return;
            MoveTo(centre + Vector2(way, std::clamp(z - Farm::TrainPosition().Y, -1.0f, 1.0f)).Normalized() * 40);
        }
        FAIL() << "no way to " << x << " along " << z;
    }
    void LiftFinger() {
        if (std::exchange(_isSteering, false)) Release();
    }

    /// A plain, slightly sloppy back-and-forth sweep by touch: lanes a little more than the smallest tool's own width
    /// apart, which wander; and at each end the player turns once the tool is just past the edge, some lanes sooner
    /// than others. It ends once the area has moved on, or as many lanes later as a player takes to
    /// notice, turning back at the far side; else after one pass over the area.
    void SweepSloppily(Ref<WorldMapArea> area, std::mt19937& random, int lanesToNotice = 0) {
        constexpr float WidestLanes = 3.3f, Wander = 0.3f, LeastOvershoot = 0.2f, MostOvershoot = 0.8f;
        const auto between = [&](float from, float to) {
            return std::uniform_real_distribution<float>(from, to)(random);
        };
        const float toolFront =
            Vector2::Distance(Farm::OnGround(Farm::Train()->CurrentTool->WorkPosition()), Farm::TrainPosition());
        const Phase phase = PhaseOfField(area);
        const Shared<Texture2D> mask = area->TextureManager->MaskTex;
        const auto hasMovedOn = [&] { return PhaseOfField(area) != phase || area->TextureManager->MaskTex != mask; };

        const Rect ground = Farm::GroundOf(*area);
        const int lanes = CeilTo(ground.Height / WidestLanes);
        const float spacing = ground.Height / static_cast<float>(lanes);
        float z = ground.YMax() - spacing / 2, step = -spacing;
        PutTrainAt({ground.XMin() - toolFront, 0, z});
        for (int lane = 0, late = 0; lane < lanes || late > 0; ++lane) {
            if (hasMovedOn() && late++ == lanesToNotice) break;
            const float inside = toolFront - between(LeastOvershoot, MostOvershoot);
            const float x = lane % 2 == 0 ? ground.XMax() - inside : ground.XMin() + inside;
            DriveTo({x, z});
            if (late > 0 && (z + step < ground.YMin() || z + step > ground.YMax())) step = -step;
            z = std::clamp(z + step + between(-Wander, Wander), ground.YMin(), ground.YMax());
            DriveTo({x, z});
        }
        LiftFinger();
    }
    bool _isSteering = false;

    static void Pass(Ref<WorldMapBlock> block) {
        Enter(block);
        block->OnExit(EntityBase::Player());
    }
};

TEST_F(FieldWork, GoesFromGrassRoundPlowPlantAndHarvest) {
    const int blocks = Field()->BlockList.Count();
    for (const auto& block : Field()->BlockList) block->PhaseInstance->CutProgressInterval = 0.3f;
    Farm::Train()->Capacity = 2 * blocks;  // Less than the hay.
    Sweep(Field());
    ASSERT_EQ(PhaseOfField(), Phase::Plow);
    const int hay = Ground() + Farm::Load();
    EXPECT_EQ(hay, 3 * blocks);
    EXPECT_EQ(Farm::Load(), std::min(hay, Farm::Train()->Capacity));

    Sweep(Field());
    ASSERT_EQ(PhaseOfField(), Phase::Plant);

    CurrentSeed() = "CarrotSeed";
    Carry("CarrotSeed", blocks * TypeNamed("CarrotSeed")->RequireSeedCount);
    for (const auto& block : Field()->BlockList) Enter(block);
    RunSeconds(TypeNamed("CarrotSeed")->GrowDuration / 2);
    EXPECT_NEAR(Farm::ProgressOf(*Field()), 0.5f, 0.01f);
    RunSeconds(TypeNamed("CarrotSeed")->GrowDuration / 2);
    ASSERT_EQ(PhaseOfField(), Phase::Gain);

    Enter(Block());
    for (const auto& block : Field()->BlockList) Enter(block);
    EXPECT_EQ(Ground() + Farm::Load() - hay, blocks * TypeNamed("CarrotSeed")->OutputCount);
    EXPECT_EQ(PhaseOfField(), Phase::Plow) << "grass is only the land's first state";
    EXPECT_EQ(Farm::ProgressOf(*Field()), 0);
    EXPECT_FALSE(Block()->Info->SeedType);
}

// A train that stands in a block as the field moves on does there what it would do on driving in: it sows the block
// under it once the plowing is done, and harvests it once the crop is ripe, without leaving it and coming back.
TEST_F(FieldWork, ATrainStandingInABlockMeetsItsNextPhase) {
    const Ref<WorldMapArea> field = Field();
    SetPhase(field, Phase::Plant);
    const int seeds = TypeNamed("CarrotSeed")->RequireSeedCount;
    CurrentSeed() = "CarrotSeed";
    PutTrainAt(field->Position());
    const List<Ref<WorldMapBlock>> under = Farm::Train()->BlockList;
    ASSERT_FALSE(under.IsEmpty());

    const auto toolShown = [] {
        const Ref<TrainToolBase> tool = Farm::Train()->CurrentTool;
        return tool->GetSceneObject()->ActiveSelf() ? tool->PhaseType : Phase::UnDefine;
    };
    SetPhase(field, Phase::Plow);
    PutTrainAt(field->Position() + Vector3(0.001f, 0, 0));  // Plowing.
    ASSERT_EQ(toolShown(), Phase::Plow);
    ASSERT_EQ(Farm::Train()->BlockList.Count(), under.Count());
    Carry("CarrotSeed", under.Count() * seeds);
    const Ref<TextureManager> mask = field->TextureManager;
    mask->Draw(0, 0, mask->MaskSize.X + mask->MaskSize.Y, Color(0, 0, 0, 0));  // All plowed at once.
    for (const auto& block : field->BlockList) block->Refresh();
    field->CheckBlockGoNextPhase();
    ASSERT_EQ(PhaseOfField(), Phase::Plant);
    for (const auto& block : under) EXPECT_TRUE(block->Info->HasSeed()) << "sown where it stands";
    EXPECT_EQ(Farm::Load(), 0);
    EXPECT_EQ(toolShown(), Phase::Plant) << "it sows with the planter";

    Carry("CarrotSeed", (field->BlockList.Count() - under.Count()) * seeds);
    for (const auto& block : field->BlockList) {
        if (under.Contains(block)) continue;
        Enter(block);
        block->OnExit(EntityBase::Player());  // As a train that drives over it.
    }

    RunSeconds(TypeNamed("CarrotSeed")->GrowDuration + 0.5f);
    ASSERT_EQ(PhaseOfField(), Phase::Gain);
    for (const auto& block : under) EXPECT_TRUE(block->Info->GetPlant) << "harvested where it stands";
    EXPECT_EQ(toolShown(), Phase::Gain) << "it harvests with the harvester";
    // Its wagon's blocks too, and it gathers what it harvests.
    const auto harvested =
        std::ranges::count_if(field->BlockList, [](const auto& block) { return block->Info->GetPlant; });
    EXPECT_EQ(Farm::Load(), harvested * TypeNamed("CarrotSeed")->OutputCount);
}

// The train's trigger meets the blocks about its engine, and a train that stood there with its wagon over other blocks
// as the plowing was done, or as the crop ripened, sowed or harvested only the engine's: the wagon's stayed bare, or
// ripe, and held the field for good.
TEST_F(FieldWork, ATrainStandingThereAsTheFieldMovesOnMeetsTheBlocksUnderItsWagonToo) {
    const Ref<WorldMapArea> field = Field();
    const auto seed = TypeNamed("CarrotSeed");
    CurrentSeed() = "CarrotSeed";
    SetPhase(field, Phase::Plow);
    EntityBase::Player()->SetForward({1, 0, 0});
    PutTrainAt(field->Position() + Vector3(1.5f, 0, 0));
    PutTrainAt(field->Position() + Vector3(1.5001f, 0, 0));  // Plowing.
    // Every block that the body's ground plan covers, from the nose to the wagon's tail.
    const Vector2 half = Farm::CellSizeOf(*field) / 2;
    const List<Vector2> corners = Farm::BodyCorners();
    List<Ref<WorldMapBlock>> under;
    const auto [west, east] = std::ranges::minmax(corners, {}, &Vector2::X);
    const auto [south, north] = std::ranges::minmax(corners, {}, &Vector2::Y);
    for (const auto& block : field->BlockList) {
        const Vector2 middle = Farm::OnGround(block->Position());
        if (west.X < middle.X + half.X && east.X > middle.X - half.X && south.Y < middle.Y + half.Y &&
            north.Y > middle.Y - half.Y)
            under.Add(block);
    }
    ASSERT_GT(under.Count(), Farm::Train()->BlockList.Count()) << "the wagon covers more than the trigger meets";
    Carry("CarrotSeed", field->BlockList.Count() * seed->RequireSeedCount);

    const Ref<TextureManager> mask = field->TextureManager;
    mask->Draw(0, 0, mask->MaskSize.X + mask->MaskSize.Y, Color(0, 0, 0, 0));  // All plowed at once.
    for (const auto& block : field->BlockList) block->Refresh();
    field->CheckBlockGoNextPhase();
    ASSERT_EQ(PhaseOfField(), Phase::Plant);
    RunFrames();
    for (const auto& block : under) EXPECT_TRUE(block->Info->HasSeed()) << "sown under the train";

    for (const auto& block : field->BlockList)
        if (!under.Contains(block)) Pass(block);
    RunSeconds(seed->GrowDuration + 0.5f);
    ASSERT_EQ(PhaseOfField(), Phase::Gain);
    for (const auto& block : under) EXPECT_TRUE(block->Info->GetPlant) << "harvested under the train";
}

// The view looks down from the south, so the body hides the ground a little north of where it stands: a train parked
// across a field just below its top row, its cab over that row's blocks on the screen, left them unsown, and the field
// waited for them. A row further north than the body hides is not sown.
TEST_F(FieldWork, ATrainJustBelowTheTopRowSowsTheBlocksThatItsBodyHidesInTheView) {
    const Ref<WorldMapArea> field = Field();
    CurrentSeed() = "CarrotSeed";
    const Rect ground = Farm::GroundOf(*field);
    const Vector2 cell = Farm::CellSizeOf(*field);
    const float topRowFoot = ground.YMax() - cell.Y;
    for (const auto& [gap, hidesIt] : {std::pair(2.2f, false), std::pair(0.7f, true)}) {
        SCOPED_TRACE(gap);
        SetPhase(field, Phase::Plant);
        Carry("CarrotSeed", field->BlockList.Count() * TypeNamed("CarrotSeed")->RequireSeedCount);
        // Facing east in the middle of the field, the body's north side `gap` below the top row.
        EntityBase::Player()->SetForward({1, 0, 0});
        PutTrainAt({field->Position().X, 0, topRowFoot - gap - 0.8f});
        PutTrainAt({field->Position().X + 0.001f, 0, topRowFoot - gap - 0.8f});
        RunFrames();
        // The block of the top row above the cab, which stands behind the engine, away from the tool in front.
        const float cab = Farm::TrainPosition().X - 0.85f;
        const auto above = std::ranges::find_if(field->BlockList, [&](const Ref<WorldMapBlock>& block) {
            const Vector2 middle = Farm::OnGround(block->Position());
            return std::abs(middle.X - cab) <= cell.X / 2 && middle.Y > topRowFoot;
        });
        ASSERT_NE(above, field->BlockList.end());
        EXPECT_EQ((*above)->Info->HasSeed(), hidesIt);
    }
}

// A fast train that meets a block at the end of a lane and turns away is five units on by the time the crop lands,
// beyond a crop's reach: the crop is gathered as it is thrown.
TEST_F(FieldWork, GathersACropThatWouldLandOutOfItsReach) {
    const Ref<WorldMapArea> field = Field();
    const auto seed = TypeNamed("CarrotSeed");
    CurrentSeed() = "CarrotSeed";
    SetPhase(field, Phase::Plant);
    Carry("CarrotSeed", field->BlockList.Count() * seed->RequireSeedCount);
    for (const auto& block : field->BlockList) Pass(block);
    RunSeconds(seed->GrowDuration + 0.5f);
    ASSERT_EQ(PhaseOfField(), Phase::Gain);
    ASSERT_EQ(Farm::Load(), 0);

    const Vector3 start = WorldMap::Ins()->SpawnPos->Position();
    const auto furthest = std::ranges::max(
        field->BlockList, {}, [&](const auto& block) { return Vector3::Distance(block->Position(), start); });
    PutTrainAt(furthest->Position());
    PutTrainAtStart();
    RunSeconds(1);
    const int harvested = static_cast<int>(
        std::ranges::count_if(field->BlockList, [](const auto& block) { return block->Info->GetPlant; }));
    ASSERT_GT(harvested, 0);
    EXPECT_EQ(Farm::Load(), harvested * seed->OutputCount);
    EXPECT_EQ(Ground(), 0) << "left on the ground";
}

// Hay and ore were gathered only once they had landed in the middle of their block, a fast train gone by then: bales
// lay along the edges of a field mown with a wide tool, though the wagon had room.
TEST_F(FieldWork, GathersWhatTheGroundGivesAsItIsThrown) {
    DropFiveBesideTheTrain();
    ASSERT_EQ(Ground(), 5);
    RunFrames();
    PutTrainAtStart();
    RunSeconds(1);
    EXPECT_EQ(Farm::Load(), 5);
    EXPECT_EQ(Ground(), 0) << "left on the ground";
}

// The ground is saved as it lies, and a save while a full train's bales were still in the air kept them there: a
// relaunch found them hanging over the field.
TEST_F(FieldWork, WhatIsSavedInTheAirIsSavedWhereItLands) {
    DropFiveBesideTheTrain("Hay");
    RunFrames(3);
    List<Vector3> saved;
    for (const auto& product : WorldMap::Ins()->ProductList) saved.Add(product->SavedForm()->Position);
    ASSERT_EQ(saved.Count(), 5);
    RunSeconds(1);
    for (int i = 0; i < saved.Count(); ++i)
        EXPECT_LT(Vector3::Distance(saved[i], WorldMap::Ins()->ProductList[i]->Position()), 1e-4f) << i;
}

TEST_F(FieldWork, OneLoadOfSeedSowsAFieldAndLeavesRoomForItsHarvest) {
    // A field of each size, and a wagon of each size, each time with another seed, and the tools growing with the
    // wagon up to the largest. The harvested field is soil for the plow again, so the train that drives on over it
    // gathers its crops and nothing else.
    List<Ref<WorldMapArea>> fields;
    for (const auto& area : Farm::Areas()) {
        const auto& phases = area->BlockList.Front()->PhaseList;
        const bool growsCrops = std::ranges::count(phases, Phase::Plant, &WorldMapBlockPhaseData::Phase);
        if (growsCrops &&
            std::ranges::none_of(fields, [&](const auto& field) { return field->MapSize == area->MapSize; }))
            fields.Add(area);
    }
    ASSERT_EQ(fields.Count(), 2);
    for (const auto& field : fields) {
        field->Info->Lock = false;
        field->Refresh();
    }
    const List<Shared<ProductInfo>> seeds = ProductManager::Ins()->GetShopInfoList();
    const Shared<UpgradeInfo> wagon = Farm::Upgrades()[0];
    std::mt19937 random(1);

    int round = 0;
    do {
        EntityBase::Dispatch(GameEvent::Upgrade);
        for (const auto& field : fields) {
            const Shared<ProductInfo> seed = seeds[round++ % seeds.Count()];
            SCOPED_TRACE(field->GetSceneObject()->Name() + " with " + seed->TypeData->Type + ", in a wagon of " +
                         std::to_string(Farm::Train()->Capacity));
            seed->Unlock = true;
            seed->TypeData->GrowDuration = 1;
            CurrentSeed() = seed->TypeData->Type;
            Farm::Train()->ProductList->Init();

            // Closing the shop without a choice loads the wagon all the same.
            CallAt<BuildingShop>();
            ASSERT_EQ(Page(), "UIShop");
            TapKey(KeyCode::Escape);
            RunSeconds(4);
            ASSERT_TRUE(Farm::Train()->IsCapacityFull());

            // Bare, though the last round's spare seeds may have sown a field that was plowed on the way.
            SetPhase(field, Phase::Plant);
            for (const auto& block : field->BlockList) block->Info->SeedType.reset();
            for (const auto& block : field->BlockList) Pass(block);
            ASSERT_TRUE(
                std::ranges::all_of(field->BlockList, [](const auto& block) { return block->Info->HasSeed(); }));
            RunSeconds(2);
            ASSERT_EQ(PhaseOfField(field), Phase::Gain);
            // What the spare seeds sow on the way grows no crop to count here.
            seed->TypeData->GrowDuration = 600;

            // The field is ready to plow with its last crop, and the player drives on over it for a lane before
            // noticing, which may plow a small one whole.
            SweepSloppily(field, random, 1);
            ASSERT_THAT(PhaseOfField(field), testing::AnyOf(Phase::Plow, Phase::Plant));
            RunSeconds(1);
            const std::string crop = seed->TypeData->OutputTypeData()->Type;
            EXPECT_EQ(std::ranges::count(LoadTypes(), crop), field->BlockList.Count() * seed->TypeData->OutputCount);
            EXPECT_EQ(std::ranges::count(WorldMap::Ins()->ProductList, crop, &Game::Product::Type), 0)
                << "left on the ground";
            EXPECT_EQ(std::ranges::count(LoadTypes(), "Hay") + Ground(), 0) << "the harvest came with hay";
            while (Ground() > 0) WorldMap::Ins()->ProductList.Front()->DeSpawn();
        }
        // The train's speed and tool grow along with its wagon, as they do in play.
        for (const auto& upgrade : Farm::Upgrades())
            if (upgrade != wagon) upgrade->ForceUpgrade();
    } while (wagon->ForceUpgrade());
}

/// How a person sweeps: lanes `Slack` wider than the tool apart, each a little off the last, and at each end a turn
/// once the tool's front is past the edge by somewhere between the two overshoots, or short of it where they are
/// negative. One who drives in chunks lifts the finger every `Chunk` units along a lane and at its end, looks, and
/// drags again, aiming each chunk up to `Wander` off the lane.
struct Steering {
    const char* Style;
    float Slack, LeastOvershoot, MostOvershoot;
    float Chunk = 0, Wander = 0;
};

/// With every size of tool, the widest lanes that a sloppy player drives finish every area in each of its phases.
class SweepBySize : public FieldWork, public testing::WithParamInterface<int> {
protected:
    /// The length of the beam that carries the tool's units, which is as wide as it looks, once it has sprung out.
    void MeasureTool() {
        RunSeconds(0.5f);
        _toolWidth = 2 * Farm::Train()->CurrentTool->HalfSpan();
        ASSERT_GT(_toolWidth, 1);
    }

    /// Back and forth along x from the north edge, the last lane at the south edge at the furthest.
    void SweepByHand(Ref<WorldMapArea> area, const Steering& sweep, const std::function<bool()>& isDone) {
        const auto between = [&](float from, float to) {
            return std::uniform_real_distribution<float>(from, to)(_random);
        };
        const Rect ground = Farm::GroundOf(*area);
        const float spacing = _toolWidth + sweep.Slack;
        const float toolFront =
            Vector2::Distance(Farm::OnGround(Farm::Train()->CurrentTool->WorkPosition()), Farm::TrainPosition());
        float z = ground.YMax() - spacing / 2;
        PutTrainAt({ground.XMin() - toolFront, 0, z});
        const auto look = [&] {
            if (sweep.Chunk == 0) return;
            LiftFinger();
            RunSeconds(between(0.2f, 0.6f));
        };
        for (int lane = 0, lanes = CeilTo(ground.Height / spacing); lane < lanes && !isDone(); ++lane) {
            const float overshoot = between(sweep.LeastOvershoot, sweep.MostOvershoot);
            const float end = lane % 2 == 0 ? ground.XMax() + overshoot : ground.XMin() - overshoot;
            const float way = lane % 2 == 0 ? 1.0f : -1.0f;
            for (float x = Farm::TrainPosition().X + way * sweep.Chunk;
                 sweep.Chunk > 0 && (end - way * toolFront - x) * way > 0; x += way * sweep.Chunk) {
                DriveTo({x, z + between(-sweep.Wander, sweep.Wander)});
                look();
            }
            DriveToolTo(end, z + between(-sweep.Wander, sweep.Wander));
            look();
            z = std::max(z - spacing + between(-0.3f, 0.3f), ground.YMin());
            DriveTo({Farm::TrainPosition().X, z});
            look();
        }
        LiftFinger();
        std::string left;
        for (const auto& block : area->BlockList)
            if (!block->PhaseInstance->IsComplete())
                left += " (" + std::to_string(block->X) + ", " + std::to_string(block->Y) + ") at " +
                        std::to_string(block->PhaseInstance->Progress);
        EXPECT_TRUE(isDone()) << sweep.Style << ", " << area->GetSceneObject()->Name() << " in "
                              << static_cast<int>(PhaseOfField(area)) << " is left at " << Farm::ProgressOf(*area)
                              << ", its blocks" << left;
        PutTrainAtStart();
    }

    std::mt19937 _random{1};
    float _toolWidth = 0;
};

TEST_P(SweepBySize, FinishesEveryAreaInEachPhase) {
    for (int level = 0; level < GetParam(); ++level) ASSERT_TRUE(Farm::Upgrades()[2]->ForceUpgrade());
    EntityBase::Dispatch(GameEvent::Upgrade);
    MeasureTool();  // Every tool hangs as many units on the same beam.
    // Ground is worked in a disc that reaches well beside the tool, so a player drives lanes further apart than the
    // tool is wide, turning with the tool at the edge, a little past it, or a unit or so before it (a negative
    // overshoot); crops go a block at a time, where the train passes, in lanes a little closer.
    struct Sweeping {
        Steering FirstGround, SecondGround;
        std::optional<Steering> Crops;
    };
    const Steering atTheEdge{"turning with the tool at the edge", 1.4f, 0, 0};
    const Steering pastTheEdge{"turning a little past it", 1.4f, 0.2f, 0.8f};
    const Steering beforeTheEdge{"turning before it", 1.4f, -1.5f, -0.5f};
    const Steering groundInChunks{"in chunks", 1.4f, -1.5f, 1.5f, 2.5f, 0.5f};
    // Every other size swaps the first two, so that the plow and the drill's second pass are driven to the edge too.
    const bool isOdd = GetParam() % 2 == 1;
    const Sweeping sweepings[] = {
        {isOdd ? pastTheEdge : atTheEdge, isOdd ? atTheEdge : pastTheEdge, Steering{"over crops", 0.6f, 0, 0.5f}},
        {beforeTheEdge, beforeTheEdge, Steering{"over crops, turning before the edge", 0.6f, -1.5f, -0.5f}},
        // As strangers drive: a drag, a look, another drag, lanes well wider than the tool whose heading wanders, and
        // turns a unit or more early or late.
        {groundInChunks, groundInChunks, Steering{"over crops in chunks", 1.2f, -1.5f, 1.5f, 2.5f, 0.5f}},
    };
    TypeNamed("CarrotSeed")->GrowDuration = 1;
    CurrentSeed() = "CarrotSeed";

    for (const Sweeping& sweeping : sweepings) {
        for (const auto& area : Farm::Areas()) {
            if (area->BlockList.Front()->IsInPhase(Phase::Building)) continue;
            area->Info->Lock = false;
            area->TextureManager->ClearTex();
            SetPhase(area, area->BlockList.Front()->Data.DefaultPhase);
            area->Refresh();
            // Grass and then the plow, or ore twice over; what is left of the first sweep may plow a field whole.
            for (const Steering* ground : {&sweeping.FirstGround, &sweeping.SecondGround}) {
                const Phase phase = PhaseOfField(area);
                if (phase == Phase::Plant) break;
                const Shared<Texture2D> mask = area->TextureManager->MaskTex;
                SweepByHand(area, *ground,
                            [&] { return PhaseOfField(area) != phase || area->TextureManager->MaskTex != mask; });
            }
            if (PhaseOfField(area) != Phase::Plant || !sweeping.Crops) continue;

            // Twice what it takes: the train starts in the lane beside the field with its wagon over the field beside
            // that, which the last sweeps may have plowed on the way, and sows what it covers there.
            Farm::Train()->ProductList->Init();
            Carry("CarrotSeed", 2 * area->BlockList.Count() * TypeNamed("CarrotSeed")->RequireSeedCount);
            // Nothing ripens until every block is sown, and a block that has ripened may be harvested on the way.
            SweepByHand(area, *sweeping.Crops, [&] {
                return PhaseOfField(area) != Phase::Plant ||
                       std::ranges::all_of(area->BlockList, [](const auto& block) { return block->Info->HasSeed(); });
            });
            RunSeconds(1.5f);
            ASSERT_EQ(PhaseOfField(area), Phase::Gain);
            // With no seeds to spare, or a wide tool that plows the harvested field on the way sows it again.
            Farm::Train()->ProductList->Init();
            SweepByHand(area, *sweeping.Crops, [&] { return PhaseOfField(area) != Phase::Gain; });
            for (const auto& crop : List(WorldMap::Ins()->ProductList)) crop->DeSpawn();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(WorkSizes, SweepBySize, testing::Range(0, 4));

// The widest tool's ends hang over the fields on either side of a lane, and crops go where the tool is: a train that
// drives down the lanes between fields that wait for seeds, and then between ripe ones, sows and harvests none of them.
TEST_F(FieldWork, ATrainDownTheLanesBetweenFieldsSowsAndHarvestsNone) {
    while (Farm::Upgrades()[2]->ForceUpgrade()) {
    }
    EntityBase::Dispatch(GameEvent::Upgrade);
    const auto seed = TypeNamed("CarrotSeed");
    seed->GrowDuration = 1;
    CurrentSeed() = "CarrotSeed";
    List<Ref<WorldMapArea>> fields;
    for (const auto& area : Farm::Areas())
        if (std::ranges::count(area->BlockList.Front()->PhaseList, Phase::Plant, &WorldMapBlockPhaseData::Phase)) {
            area->Info->Lock = false;
            area->Refresh();
            SetPhase(area, Phase::Plant);
            fields.Add(area);
        }
    Farm::Train()->Capacity = 10000;
    const auto blocksThat = [&](const auto& predicate) {
        int count = 0;
        for (const auto& field : fields) count += static_cast<int>(std::ranges::count_if(field->BlockList, predicate));
        return count;
    };
    const auto sown = [](const auto& block) { return block->Info->HasSeed(); };
    const auto harvested = [](const auto& block) { return block->Info->GetPlant; };
    // Down between the home field and the one east of it, along the lane below them past the start, and down
    // between the fields there: each lane driven straight, half a unit off its middle, as a player on the way elsewhere
    // drives it.
    const auto driveTheLanes = [&] {
        for (const auto& [from, to] :
             {std::pair(Vector2(6.5f, -3), Vector2(6.5f, -13)), std::pair(Vector2(13, -17.5f), Vector2(-13, -17.5f)),
              std::pair(Vector2(0.5f, -17), Vector2(0.5f, -45))}) {
            EntityBase::Player()->SetForward({to.X - from.X, 0, to.Y - from.Y});
            PutTrainAt({from.X, 0, from.Y});
            DriveTo(to);
            LiftFinger();
        }
        // And the train at its start, facing the home field, a little short of it.
        EntityBase::Player()->SetForward({0, 0, 1});
        PutTrainAtStart();
        RunSeconds(0.5f);
    };

    int seeds = 0;
    for (const auto& field : fields) seeds += field->BlockList.Count() * seed->RequireSeedCount;
    Carry("CarrotSeed", seeds);
    driveTheLanes();
    EXPECT_EQ(blocksThat(sown), 0) << "sown from the lanes";
    EXPECT_EQ(Farm::Load(), seeds);

    for (const auto& field : fields)
        for (const auto& block : field->BlockList) Pass(block);
    RunSeconds(seed->GrowDuration + 0.5f);
    for (const auto& field : fields) ASSERT_EQ(PhaseOfField(field), Phase::Gain);
    Farm::Train()->ProductList->Init();
    driveTheLanes();
    EXPECT_EQ(blocksThat(harvested), 0) << "harvested from the lanes";
    EXPECT_EQ(Farm::Load(), 0);
}

TEST_F(FieldWork, TrainCutsOnlyWhileItMoves) {
    PutTrainAt(Field()->Position());
    GlideTo(Field()->Position() + Vector3(0.1f, 0, 0));
    ASSERT_GT(Farm::ProgressOf(*Field()), 0);

    Field()->TextureManager->ClearTex();
    Field()->Refresh();
    RunFrames(5);
    EXPECT_EQ(Farm::ProgressOf(*Field()), 0);
    GlideTo(Field()->Position() + Vector3(0.1001f, 0, 0));
    EXPECT_GT(Farm::ProgressOf(*Field()), 0);
}

TEST_F(FieldWork, TrainHasMovedFromTheFifthDecimalOn) {
    const auto train = Farm::Train();
    PutTrainAt({0, 0, 0});
    const Vector3 here = train->Position();
    for (const auto& [shift, moved] : {std::pair{0.000009f, false}, {0.00001f, true}}) {
        train->LastPos = here + Vector3(shift, 0, 0);
        ASSERT_EQ((train->LastPos - here).SqrMagnitude(), shift * shift) << "the shift is exact";
        RunFrames();
        ASSERT_EQ(train->Position(), here);
        EXPECT_EQ(train->LastPos == here, moved) << shift;
    }
}

TEST_F(FieldWork, EachTenthDropsAProductAndTheRestCarriesOver) {
    const auto phase = Block()->PhaseInstance;
    phase->CutProgressInterval = 0.1f;
    // Progress is read back from the untouched mask, and a change counts whichever way it goes.
    for (const auto& [worked, products] : {std::pair{0.35f, 3}, {0.04f, 3}, {0.02f, 4}}) {
        phase->BeforeProgress = worked;
        phase->AfterWork({});
        EXPECT_EQ(Ground(), products) << worked;
    }
}

TEST_F(FieldWork, WaitsForItsLastBlock) {
    // The last block is a phase behind, which holds the others all the same.
    const Ref<WorldMapBlock> last = Field()->BlockList.Back();
    last->SetPhase(Phase::Plant);
    for (const auto& block : Field()->BlockList) block->PhaseInstance->Progress = 0.98f;
    last->PhaseInstance->Progress = 0.979f;
    EXPECT_LT(Field()->GetAreaProgress(), 1);
    EXPECT_FALSE(Block()->PhaseInstance->CanGoNextPhase());
    Field()->CheckBlockGoNextPhase();
    EXPECT_TRUE(Block()->IsInPhase(Phase::Grass));

    last->PhaseInstance->Progress = 0.98f;
    EXPECT_EQ(Field()->GetAreaProgress(), 1);
    for (const auto& block : Field()->BlockList) EXPECT_EQ(block->IsInPhase(Phase::Plow), block != last);
    EXPECT_TRUE(last->IsInPhase(Phase::Plant)) << "only the phase of the first block that is done moves on";
}

// The game page shows a whole percent that a field has reached, so 100 only once it is done.
TEST_F(FieldWork, ShowsAHundredPercentOnlyForAFieldThatIsDone) {
    PutTrainAt(Field()->Position());  // Standing, the train works none of it.
    const Ref<WorldMapBlock> last = Field()->BlockList.Back();
    for (const auto& [left, shown] : {std::pair{0.95f, "99%"}, {0.98f, "100%"}}) {
        for (const auto& block : Field()->BlockList) block->PhaseInstance->Progress = block == last ? left : 1;
        RunFrames();
        EXPECT_EQ(UIGame::Ins()->TextCutProgress->Content(), shown) << left;
    }
}

// A sweep that turns early, or plows from where the mowing ended, leaves a strip along the edging or a scrap in a
// corner by its post, a pixel or two wide. Drawn, such a strip looks like the verge beyond the edging, and the
// field stood at 96-99 % with nothing to see; what is wider, or away from the edge, shows as ground still to work.
TEST_F(FieldWork, WhatIsLeftAlongTheEdgingIsWorkedWithTheGroundBesideIt) {
    struct Case {
        const char* Left;
        std::function<bool(int x, int y, int width, int height)> IsLeft;
        int Unworked;
    };
    const Case cases[] = {
        {"a strip a pixel wide along the north edge", [](int, int y, int, int height) { return y == height - 1; }, 0},
        {"a strip two pixels wide along the west edge", [](int x, int, int, int) { return x < 2; }, 0},
        {"two by two in the north-east corner",
         [](int x, int y, int width, int height) { return x >= width - 2 && y >= height - 2; }, 0},
        {"a strip three pixels wide along the south edge", [](int, int y, int, int) { return y < 3; }, 3 * 32},
        {"three by three in the south-west corner", [](int x, int y, int, int) { return x < 3 && y < 3; }, 9},
        {"two pixels a unit in from the east edge",
         [](int x, int y, int width, int) { return x == width - 4 && (y == 10 || y == 11); }, 2},
    };
    const Ref<WorldMapArea> field = Field();
    const Ref<TextureManager> mask = field->TextureManager;
    PutTrainAt(field->Position());  // Standing, the train works none of it.
    for (const Case& c : cases) {
        SetPhase(field, Phase::Plow);
        mask->ClearTex();
        const int width = mask->MaskTex->Width(), height = mask->MaskTex->Height();
        ASSERT_EQ(width, 32);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                if (!c.IsLeft(x, y, width, height)) mask->Draw(x, y, 1, Color(0, 0, 0, 0));
        for (const auto& block : field->BlockList) block->Refresh();
        field->CheckBlockGoNextPhase();
        const auto unworked = std::ranges::count_if(mask->MaskPixels, [](Color32 pixel) { return pixel.A != 0; });
        if (c.Unworked == 0) {
            EXPECT_EQ(PhaseOfField(), Phase::Plant) << c.Left << " holds the field, with " << unworked << " pixels";
        } else {
            EXPECT_EQ(PhaseOfField(), Phase::Plow) << c.Left;
            EXPECT_EQ(unworked, c.Unworked) << c.Left;
        }
    }
}

// A sown block's progress is its growth, so the gauge read 0 to 3 % over a field that showed its sprouts; and the
// grown crops of a field with a patch still to sow looked ripe, though nothing could be picked until it was sown.
TEST_F(FieldWork, APartSownFieldShowsTheShareSownAndNoCropRipeBeforeItsHarvest) {
    SetPhase(Field(), Phase::Plant);
    CurrentSeed() = "CarrotSeed";
    const Shared<ProductTypeData> seed = TypeNamed("CarrotSeed");
    const auto& blocks = Field()->BlockList;
    const auto sow = [&](int from, int to) {
        Carry("CarrotSeed", seed->RequireSeedCount * (to - from));
        for (int i = from; i < to; ++i) Enter(blocks[i]);
    };
    const auto shown = [this] {
        RunFrames();
        return std::pair{UIGame::Ins()->CutProgress->FillAmount(), UIGame::Ins()->TextCutProgress->Content()};
    };
    const int count = static_cast<int>(blocks.Count()), half = count / 2;
    const float share = static_cast<float>(half) / static_cast<float>(count);
    const std::string percent = std::to_string(half * 100 / count) + "%";
    PutTrainAt(Field()->Position());  // With no seed on board, so it sows nothing by itself.

    // And says, under the gauge, why it waits, from the first block to the last.
    const Ref<SceneObject> sowAll = UIGame::Ins()->SowAllObj;
    EXPECT_EQ(shown(), std::pair(0.0f, std::string("0%")));
    EXPECT_TRUE(sowAll->ActiveInHierarchy()) << "none sown";
    sow(0, half);
    EXPECT_EQ(shown(), std::pair(share, percent)) << "just sown";
    EXPECT_TRUE(sowAll->ActiveInHierarchy()) << "half sown";
    for (int i = 0; i < half; ++i) blocks[i]->Info->GrowTimer = seed->GrowDuration;
    EXPECT_EQ(shown(), std::pair(share, percent)) << "grown";
    ASSERT_EQ(PhaseOfField(), Phase::Plant);
    const auto looksRipe = [&] {
        const Ref<Plant> plant = blocks.Front()->PhaseInstance.As<CropPhase>()->PlantInstance;
        EXPECT_NE(plant->GrowObj->ActiveSelf(), plant->CompleteObj->ActiveSelf());
        return plant->CompleteObj->ActiveSelf();
    };
    EXPECT_FALSE(looksRipe()) << "grown";

    sow(half, count);
    EXPECT_EQ(shown(), std::pair(1.0f, std::string("100%"))) << "all sown, the last ones still growing";
    EXPECT_FALSE(sowAll->ActiveInHierarchy()) << "all sown";
    EXPECT_EQ(PhaseOfField(), Phase::Plant);
    PutTrainAtStart();  // Else it harvests what it stands in.
    for (int i = half; i < count; ++i) blocks[i]->Info->GrowTimer = seed->GrowDuration;
    RunFrames(2);
    ASSERT_EQ(PhaseOfField(), Phase::Gain);
    EXPECT_TRUE(looksRipe());
}

// Players could not tell mown ground from plowed soil, nor a block just sown from a bare one, and so which step a field
// was on or what was left of it. Through the game's own camera, the worked half of a half-worked field shows unlike
// the other half in each phase: on average by twice as much as the two greens that dapple the lawn (0.085), which read
// as one ground.
TEST_F(FieldWork, TheWorkedHalfOfAFieldShowsUnlikeTheRestInEachPhase) {
    constexpr float Unlike = 0.17f;
    const Ref<WorldMapArea> field = Field();
    const Rect ground = Farm::GroundOf(*field);
    const float middle = field->Position().X;
    const auto shown = [&](float west, float east) {
        const Bitmap picture = Graphics::Screenshot();
        Vector3 sum;
        int count = 0;
        for (float x = west + 0.5f; x < east - 0.5f; x += 0.25f)
            for (float z = ground.YMin() + 1; z < ground.YMax() - 1; z += 0.25f, ++count) {
                const Vector3 pixel = Camera::Main()->WorldToScreenPoint({x, 0.1f, z});
                const Color color = picture.At(FloorTo(pixel.X), FloorTo(pixel.Y));
                sum += Vector3(color.R, color.G, color.B);
            }
        return sum / static_cast<float>(count);
    };
    const auto workWestHalf = [&] {
        const Ref<TextureManager> mask = field->TextureManager;
        for (int x = 0; x < mask->MaskSize.X / 2; ++x)
            for (int y = 0; y < mask->MaskSize.Y; ++y) mask->Draw(x, y, 1, Color(0, 0, 0, 0));
        for (const auto& block : field->BlockList) block->PhaseInstance->RefreshProgress();
    };
    const auto sowWestHalf = [&] {
        CurrentSeed() = "CarrotSeed";
        for (const auto& block : field->BlockList)
            if (block->Position().X < middle) {
                Carry("CarrotSeed", TypeNamed("CarrotSeed")->RequireSeedCount);
                Enter(block);
            }
    };
    const struct {
        Phase phase;
        std::function<void()> work;
        const char* worked;
        const char* rest;
    } cases[] = {
        {Phase::Grass, workWestHalf, "mown", "standing grass"},
        {Phase::Plow, workWestHalf, "plowed", "mown"},
        {Phase::Plant, sowWestHalf, "just sown", "plowed, waiting for seed"},
    };
    PutTrainAtStart();
    for (const auto& [phase, work, worked, rest] : cases) {
        field->TextureManager->ClearTex();
        SetPhase(field, phase);
        RunFrames();
        work();
        RunSeconds(0.5f);
        const Vector3 west = shown(ground.XMin(), middle), east = shown(middle, ground.XMax());
        EXPECT_GT(Vector3::Distance(west, east), Unlike)
            << worked << " " << west.ToString() << " against " << rest << " " << east.ToString();
    }
}

// A block of a field being sown that is in another phase counts its own progress, wherever it stands in the field:
// the gauge read the growth of the sown blocks when such a block came first, and never reached 100 % after it.
TEST_F(FieldWork, ASownFieldWithABlockInAnotherPhaseCountsThatBlocksOwnProgress) {
    CurrentSeed() = "CarrotSeed";
    const Shared<ProductTypeData> seed = TypeNamed("CarrotSeed");
    const auto& blocks = Field()->BlockList;
    const int count = static_cast<int>(blocks.Count());
    for (const int other : {0, count - 1}) {
        SetPhase(Field(), Phase::Plant);
        blocks[other]->SetPhase(Phase::Plow);
        blocks[other]->PhaseInstance->Progress = 1;
        PutTrainAt(Field()->Position());
        Carry("CarrotSeed", seed->RequireSeedCount * (count - 1));
        for (int i = 0; i < count; ++i)
            if (i != other) Enter(blocks[i]);
        RunFrames();
        EXPECT_EQ(UIGame::Ins()->TextCutProgress->Content(), "100%") << "the other block at " << other;
    }
}

TEST_F(FieldWork, PlantsTheChosenSeedOnlyWithEnoughOfAny) {
    SetPhase(Field(), Phase::Plant);
    TypeNamed("CarrotSeed")->RequireSeedCount = 2;
    Carry("CarrotSeed", 3);
    Carry("Hay", 1);

    Enter(Block());
    EXPECT_EQ(Farm::Load(), 4) << "with none chosen";

    CurrentSeed() = "CornSeed";
    Enter(Block());
    Enter(Field()->BlockList.Back());
    EXPECT_EQ(Block()->Info->SeedType, "CornSeed");
    EXPECT_FALSE(Field()->BlockList.Back()->Info->SeedType);
    EXPECT_THAT(LoadTypes(), testing::ElementsAre("CarrotSeed", "Hay"));
}

// Sowing stopped where the seeds ran out, with the wagon empty and the field part sown, and nothing said why; and the
// one count of the load did not tell its seeds from its goods.
TEST_F(FieldWork, SaysSoWhileItHasTooFewSeedsForWhatIsLeftToSow) {
    const Ref<Train> train = Farm::Train();
    SetPhase(Field(), Phase::Plant);
    TypeNamed("CarrotSeed")->RequireSeedCount = 2;
    const auto shown = [&] {
        RunFrames();
        return std::pair{train->SeedTip->ActiveInHierarchy(), train->FullTip->ActiveInHierarchy()};
    };
    EXPECT_EQ(shown(), std::pair(false, false)) << "in the yard";

    PutTrainAt(Field()->Position());
    EXPECT_EQ(shown(), std::pair(true, false)) << "no seeds";
    Carry("CarrotSeed", 1);
    EXPECT_EQ(shown(), std::pair(true, false)) << "fewer than a block takes";
    Carry("Hay", 1);
    Carry("CarrotSeed", 1);
    EXPECT_EQ(shown(), std::pair(false, false)) << "enough for a block";
    const Ref<UIGame> page = UIGame::Ins();
    EXPECT_TRUE(page->SeedLoadObj->ActiveInHierarchy());
    EXPECT_EQ(page->TextSeedLoad->Content(), "2");
    EXPECT_EQ(page->ImgSeedLoad->Sprite(), TypeNamed("CarrotSeed")->Icon);
    // Another kind on top of those: its count, under its icon, where that of all seeds stood under it.
    Carry("TomatoSeed", 3);
    EXPECT_EQ(shown(), std::pair(false, false)) << "enough for a block";
    EXPECT_EQ(page->TextSeedLoad->Content(), "3");
    EXPECT_EQ(page->ImgSeedLoad->Sprite(), TypeNamed("TomatoSeed")->Icon);

    train->ProductList->Clear();
    Carry("Hay", train->Capacity);
    EXPECT_EQ(shown(), std::pair(false, true)) << "full: the room is wanted first";
    EXPECT_FALSE(page->SeedLoadObj->ActiveInHierarchy());
    train->ProductList->Clear();
    for (const auto& block : Field()->BlockList) block->Info->SeedType = "CarrotSeed";
    EXPECT_EQ(shown(), std::pair(false, false)) << "all sown";
}

// The shop fills the wagon with seeds, and "FULL" then pulsed over the train for the whole of the plowing and the first
// of the sowing, where the load stands in the way of nothing. What a full train left lying there, as the last crops of
// a harvest that has just gone back to the plow, does wait for room.
TEST_F(FieldWork, AWagonFullOfSeedsIsNoWarningWhereTheyAreGoingToBeSown) {
    const Ref<Train> train = Farm::Train();
    TypeNamed("CarrotSeed")->RequireSeedCount = 2;
    const struct {
        Phase phase;
        const char* load;
        bool lying;
        bool full;
    } cases[] = {
        {Phase::Plow, "CarrotSeed", false, false}, {Phase::Plant, "CarrotSeed", false, false},
        {Phase::Grass, "CarrotSeed", false, true}, {Phase::Plow, "Hay", false, true},
        {Phase::Plant, "Hay", false, true},        {Phase::Plow, "CarrotSeed", true, true},
    };
    for (const auto& each : cases) {
        SetPhase(Field(), each.phase);
        train->ProductList->Clear();
        Carry(each.load, train->Capacity);
        if (each.lying)
            WorldMap::Ins()
                ->ProductList.Add(Game::Product::Spawn(TypeNamed("Carrot")->Template))
                ->SetPosition(Block()->Position());
        PutTrainAt(Field()->Position());
        RunFrames();
        EXPECT_EQ(train->FullTip->ActiveInHierarchy(), each.full)
            << static_cast<int>(each.phase) << " with " << each.load << (each.lying ? ", a crop lying there" : "");
        while (Ground() > 0) WorldMap::Ins()->ProductList.Front()->DeSpawn();
        PutTrainAtStart();
        RunFrames();
        EXPECT_TRUE(train->FullTip->ActiveInHierarchy()) << "full of " << each.load << " out of the field";
    }
}

TEST_F(FieldWork, ACropPhaseAnswersTheSeedThatItsRecordNamesNow) {
    SetPhase(Field(), Phase::Plant);
    const auto crop = Block()->PhaseInstance.As<BlockPlant>();
    ASSERT_TRUE(crop);
    for (const char* seed : {"CarrotSeed", "CornSeed", "CarrotSeed"}) {
        Block()->Info->SeedType = seed;
        EXPECT_EQ(crop->SeedTypeData().Get(), TypeNamed(seed).Get()) << seed;
    }
    Block()->Info->SeedType.reset();
    EXPECT_FALSE(crop->SeedTypeData());
}

TEST_F(FieldWork, RestartLeavesEachBlockItsOwnPhaseAndPlant) {
    SetPhase(Field(), Phase::Plant);
    CurrentSeed() = "CarrotSeed";
    Carry("CarrotSeed", 2);
    Enter(Field()->BlockList[1]);
    Enter(Field()->BlockList[2]);
    // Leaves spare phases in the pool, so that the blocks do not get their old ones back.
    SetPhase(LockedArea(), Phase::Plant);
    SetPhase(LockedArea(), Phase::Grass);
    Retry();
    Retry();

    for (const auto& area : Farm::Areas()) {
        for (const auto& block : area->BlockList) {
            ASSERT_TRUE(block->PhaseInstance->IsActiveAndEnabled());
            ASSERT_EQ(block->PhaseInstance->Block, block);
            if (const auto crop = block->PhaseInstance.As<BlockPlant>()) {
                EXPECT_EQ(!crop->PlantInstance, crop->IsEmpty());
            }
        }
    }
}

TEST_F(FieldWork, UpgradesReachTheTrainAtOnce) {
    const auto train = Farm::Train();
    const int capacity = train->Capacity, radius = train->CurrentTool->CurrentToolData()->DrawRadius;
    train->CurrentTool->DataList.Resize(2);
    for (const auto& upgrade : Farm::Upgrades())
        while (upgrade->ForceUpgrade()) {
        }
    EntityBase::Dispatch(GameEvent::Upgrade);

    EXPECT_GT(train->Capacity, capacity);
    EXPECT_GT(train->CurrentTool->CurrentToolData()->DrawRadius, radius);
    EXPECT_FALSE(train->CurrentTool->DataList[0].Target->ActiveSelf());
    EXPECT_TRUE(train->CurrentTool->DataList[1].Target->ActiveSelf()) << "the last size serves for the rest";
}

}  // namespace

}  // namespace Tavo::Testing
