#include "game/farm/guide/Guide.h"

#include <algorithm>

#include "game/core/app/AppManager.h"
#include "game/farm/buildings/BuildingStorage.h"
#include "game/farm/guide/GuideCondition.h"
#include "game/farm/guide/GuideKeyDefine.h"
#include "game/farm/guide/UITutorialMask.h"
#include "game/farm/map/TextureManager.h"
#include "game/kit/stack/StackList.h"
#include "tests/game/farm/FarmTest.h"

namespace Tavo::Testing {

using namespace Game;

namespace {

class Tutorial : public FarmTest {};

TEST_F(Tutorial, LeadsFromAFullTrainToTheStorage) {
    Play();
    RunFrames();
    const auto cut = Guide::GuideDic["LaunchGame"], sell = Guide::GuideDic["GoToSell"];
    EXPECT_EQ(Farm::Train()->ArrowTarget, cut->ArrowTarget);
    EXPECT_FALSE(sell->GuideList.Front()->ActiveSelf());

    Carry("Hay", Farm::Train()->Capacity);
    RunFrames(2);
    EXPECT_TRUE(Guide::IsGuideComplete(GuideKeyDefine::LaunchGame));
    EXPECT_FALSE(cut->GuideList.Front()->ActiveSelf());
    EXPECT_TRUE(sell->GuideList.Front()->ActiveSelf());
    EXPECT_EQ(Farm::Train()->ArrowTarget, sell->ArrowTarget);

    CallAt<BuildingStorage>();
    Guide::GuideStateDic.Clear();
    EXPECT_TRUE(sell->IsComplete()) << "as read from the store";
}

// In the field that a step marks, the arrow leads to the work that is left, wherever in the field that is.
TEST_F(Tutorial, TheArrowLeadsToWhatIsLeftOfTheFieldThatTheTrainWorks) {
    Play();
    RunFrames();
    const Ref<WorldMapArea> field = Field();
    SetPhase(field, WorldBlockPhaseType::Plant);  // Without seed the train works none of it.
    // Left: the south-east block, off the line from the north-east corner through the middle.
    const Ref<WorldMapBlock> left = *std::ranges::max_element(
        field->BlockList, {}, [](const auto& block) { return block->Position().X - block->Position().Z; });
    const Vector3 corner = field->Position() + Vector3(field->AreaSize.X, 0, field->AreaSize.Y) * 0.4f;
    struct Case {
        const char* Where;
        Vector3 Train;
        Vector3 Target;
    };
    const Case cases[] = {
        {"on the road, to the field", field->Position() + Vector3(0, 0, field->AreaSize.Y), field->Position()},
        {"in the field, to what is left", corner, left->Position()},
    };
    for (const auto& [where, train, target] : cases) {
        PutTrainAt(train);
        // After the entry, which reads each block's progress from the mask.
        for (const auto& block : field->BlockList) block->PhaseInstance->Progress = block == left ? 0.5f : 1;
        RunFrames();
        const Vector3 forward = Farm::Train()->Arrow->Forward();
        const Vector3 wanted = (target - Farm::Train()->Position()).Normalized();
        EXPECT_GT(Vector3::Dot(forward, wanted), 0.99f) << where;
    }
}

// A sown block grows by itself: while a block is left to sow the arrow leads to it past those that grow or have grown,
// and once all are sown it hides, since there is nothing to drive to until the crop is ripe.
TEST_F(Tutorial, TheArrowLeadsPastWhatGrowsToWhatIsLeftToSow) {
    Play();
    RunFrames();
    const Ref<WorldMapArea> field = Field();
    SetPhase(field, WorldBlockPhaseType::Plant);
    const Ref<WorldMapBlock> left = *std::ranges::max_element(
        field->BlockList, {}, [](const auto& block) { return block->Position().X - block->Position().Z; });
    const int seeds = TypeNamed("CarrotSeed")->RequireSeedCount;
    CurrentSeed() = "CarrotSeed";
    Carry("CarrotSeed", (field->BlockList.Count() - 1) * seeds);
    for (const auto& block : field->BlockList)
        if (block != left) block->PhaseInstance->OnEnter(EntityBase::Player());
    ASSERT_EQ(Farm::Load(), 0);

    PutTrainAt(field->Position() + Vector3(field->AreaSize.X, 0, field->AreaSize.Y) * 0.3f);
    RunSeconds(TypeNamed("CarrotSeed")->GrowDuration + 1);
    ASSERT_TRUE(std::ranges::all_of(
        field->BlockList, [&](const auto& block) { return block == left || block->PhaseInstance->IsComplete(); }));
    const Vector3 wanted = (left->Position() - Farm::Train()->Position()).Normalized();
    EXPECT_GT(Vector3::Dot(Farm::Train()->Arrow->Forward(), wanted), 0.99f);

    Carry("CarrotSeed", seeds);
    left->PhaseInstance->OnEnter(EntityBase::Player());
    ASSERT_TRUE(left->Info->HasSeed());
    RunFrames();
    EXPECT_FALSE(Farm::Train()->Arrow->GetSceneObject()->ActiveSelf());
    RunSeconds(TypeNamed("CarrotSeed")->GrowDuration + 1);
    EXPECT_TRUE(Farm::Train()->Arrow->GetSceneObject()->ActiveSelf()) << "to the ripe crop";
}

// "Drive over the whole field to sow your seeds" stayed up over a field sown to the last block, while the crop grew.
TEST_F(Tutorial, TheSowingStepEndsOnceTheFieldIsSownAndTheHarvestsWaitsForTheCrop) {
    Play();
    for (const char* key : {"LaunchGame", "GoToSell", "Upgrade", "Mow", "Plow", "MakeRoom", "GoToBuySeed"})
        Guide::GuideDic[key]->Complete();
    const Ref<WorldMapArea> field = Field();
    SetPhase(field, WorldBlockPhaseType::Plant);
    const int seeds = TypeNamed("CarrotSeed")->RequireSeedCount;
    CurrentSeed() = "CarrotSeed";
    Carry("CarrotSeed", field->BlockList.Count() * seeds);
    for (int i = 0; i + 1 < field->BlockList.Count(); ++i)
        field->BlockList[i]->PhaseInstance->OnEnter(EntityBase::Player());
    RunSeconds(0.5f);
    EXPECT_FALSE(Guide::IsGuideComplete("GoToSeed")) << "a block left to sow";

    field->BlockList.Back()->PhaseInstance->OnEnter(EntityBase::Player());
    RunSeconds(1);
    ASSERT_LT(1, TypeNamed("CarrotSeed")->GrowDuration) << "the crop still grows";
    EXPECT_TRUE(Guide::IsGuideComplete("GoToSeed"));
    EXPECT_TRUE(Guide::GuideDic["Harvest"]->GuideList.Front()->ActiveSelf()) << "the harvest's words";
    EXPECT_FALSE(Guide::IsGuideComplete("Harvest"));
}

// Of ground, what is left of a block may be a scrap at its edge, and the arrow leads there, not to the block's middle.
TEST_F(Tutorial, TheArrowLeadsToTheScrapOfGroundThatIsLeft) {
    Play();
    RunFrames();
    const Ref<WorldMapArea> field = Field();
    const Ref<TextureManager> mask = field->TextureManager;
    const Ref<WorldMapBlock> block = field->BlockList[field->MapSize.X + 1];
    PutTrainAt(block->Position() - Vector3(1, 0, 0));

    // All worked but for a scrap of nine pixels at the block's north-east corner, centred a pixel and a half in.
    mask->Draw(0, 0, mask->MaskSize.X + mask->MaskSize.Y, Color(0, 0, 0, 0));
    const int right = (block->X + 1) * mask->BlockTexSize.X - 2, top = (block->Y + 1) * mask->BlockTexSize.Y - 2;
    mask->Draw(right, top, 2, Color(1, 1, 1, 1));
    for (const auto& each : field->BlockList) each->Refresh();
    ASSERT_FALSE(block->PhaseInstance->IsComplete());
    RunFrames();

    const Vector2 cell = Farm::CellSizeOf(*field), corner = Farm::GroundOf(*field).Min();
    const Vector2 scrap(
        corner.X + (static_cast<float>(right) + 0.5f) * cell.X / static_cast<float>(mask->BlockTexSize.X),
        corner.Y + (static_cast<float>(top) + 0.5f) * cell.Y / static_cast<float>(mask->BlockTexSize.Y));
    const Vector3 wanted = (Vector3(scrap.X, 0, scrap.Y) - Farm::Train()->Position()).Normalized();
    EXPECT_GT(Vector3::Dot(Farm::Train()->Arrow->Forward(), wanted), 0.99f);
}

// Each errand also ends when what it asks for is already so, whichever order the player did things in; the one that
// asks for room for seeds also once a few things are left on a wagon with room for the home field's seeds.
TEST_F(Tutorial, ErrandWhoseWorkIsDoneMovesOnWithinASecond) {
    struct Case {
        const char* Errand;
        const char* Load;  ///< What keeps it up.
        WorldBlockPhaseType Field;
        std::vector<const char*> Before;
        int Left;  ///< Of the load, once the errand's work is done.
    };
    const Case cases[] = {
        {"GoToSell", "Hay", WorldBlockPhaseType::Grass, {"LaunchGame"}, 0},
        {"MakeRoom", "Hay", WorldBlockPhaseType::Plant, {"GoToSell", "Upgrade", "Mow", "Plow"}, 1},
        {"SellCrop", "Carrot", WorldBlockPhaseType::Plow, {"MakeRoom", "GoToBuySeed", "GoToSeed", "Harvest"}, 0},
    };
    Play();
    for (const auto& [errand, load, phase, before, left] : cases) {
        SetPhase(Field(), phase);
        // Too much to leave room for the home field's seeds, two for each of its sixteen blocks.
        Carry(load, Farm::Train()->Capacity - 31);
        for (const char* key : before) Guide::GuideDic[key]->Complete();
        RunSeconds(0.1f);
        ASSERT_FALSE(Guide::IsGuideComplete(errand)) << errand << " waits while the wagon is loaded";
        ASSERT_TRUE(Guide::GuideDic[errand]->GuideList.Front()->ActiveSelf()) << errand;

        Farm::Train()->ProductList->Clear();
        if (left > 0) Carry(load, left);
        RunSeconds(1);
        EXPECT_TRUE(Guide::IsGuideComplete(errand)) << errand;
        Farm::Train()->ProductList->Clear();
    }
}

TEST_F(Tutorial, StepThatShowsBeforeThereIsAPlayerStillCompletesOnce) {
    Spawn<AppManager>()->SetEnabled(false);
    const auto object = SceneObject::Create("Step");
    object->SetActive(false);
    const auto step = object->AddComponent<Guide>();
    step->Key = "GuideFirst";
    step->CompleteEventList = {GameEvent::OpenShop};
    int completions = 0;
    step->CompleteCallback.AddListener([&] { ++completions; });
    object->SetActive(true);
    EXPECT_TRUE(Guide::IsGuideShow("GuideFirst"));

    EntityBase::Dispatch(GameEvent::OpenShop);
    EntityBase::Dispatch(GameEvent::OpenShop);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(Guide::IsGuideShow("GuideFirst"));
    EXPECT_EQ(step->SaveKey(), "GuideFirst");
}

TEST_F(Tutorial, MaskShowsOnlyTheFirstTime) {
    for (const bool isShown : {true, false}) {
        const auto object = SceneObject::Create("Widget");
        object->SetActive(false);
        const auto widget = object->AddComponent<UITutorialMask>();
        widget->Key = "Intro";
        widget->Mask = SceneObject::Create("Mask");
        object->SetActive(true);
        EXPECT_EQ(widget->Mask->ActiveSelf(), isShown);
    }
}

}  // namespace

}  // namespace Tavo::Testing
