/*
 * Drives the farm game from its loaded main scene for the field tests. Launch brings the scene up
 * and Play taps past the first page; the other helpers reach game state through singletons and
 * Farm, so they need a launched scene. The train is moved by setting the player's position and
 * then running frames, in jumps through PutTrainAt or in small steps through GlideTo, on which
 * Sweep builds. Carry, SetPhase and SetCoins write state directly and run no frames themselves.
 */
#include "tests/game/farm/FarmTest.h"

#include <utility>

#include "engine/assets/Resources.h"
#include "engine/platform/window/Screen.h"
#include "engine/scene/frame/Tasks.h"
#include "game/Startup.h"
#include "game/core/level/LevelSaveInfo.h"
#include "game/core/save/SaveManager.h"
#include "game/farm/pages/UIGame.h"
#include "game/kit/stack/StackList.h"

namespace Tavo::Testing {

using namespace Game;

FarmTest::FarmTest() { RegisterGameTypes(); }

void FarmTest::Launch() {
    Resources::LoadScene("Scene/Main");
    RunFrames();
    Tasks::WaitForAll();
    RunFrames(3);
}

void FarmTest::Play() {
    Launch();
    Click(Screen::Size() / 2);
    // A failure here returns from Play alone, but when FarmInPlay's SetUp makes the call, the test
    // body is skipped as well.
    ASSERT_EQ(Page(), "UIGame");
}

void FarmTest::Retry() {
    UIGame::Ins()->Retry();
    RunFrames();
    Click(Screen::Size() / 2);
}

void FarmTest::Suspend() {
    Application::SetPaused(true);
    Application::SetPaused(false);
}

void FarmTest::PutTrainAt(Vector3 position) {
    EntityBase::Player()->SetPosition(position);
    RunFrames(3);
}

void FarmTest::PutTrainAtStart() { PutTrainAt(WorldMap::Ins()->SpawnPos->Position()); }

void FarmTest::GlideTo(Vector3 position) {
    // The exact comparison can end the loop because the last step lands on the target itself: from
    // 0.5 away the steps are 0.2, 0.2 and 0.1.
    for (const auto player = EntityBase::Player(); player->Position() != position; RunFrames())
        player->SetPosition(Vector3::MoveTowards(player->Position(), position, 0.2f));
}

void FarmTest::Sweep(Ref<WorldMapArea> area, float past, const std::function<bool()>& isDone) {
    const Rect ground = Farm::GroundOf(*area);
    float from = ground.XMin() - past, to = ground.XMax() + past;
    // Ground 8 deep from z = 0, with `past` 0, gets rows at -1, 1, 3, 5 and 7. `isDone` is asked
    // only between rows, so a row once begun is driven to its end.
    for (float z = ground.YMin() - 1; z < ground.YMax() + past && !(isDone && isDone()); z += 2) {
        GlideTo({from, 0, z});
        GlideTo({to, 0, z});
        // The next row starts on the side where this one ended.
        std::swap(from, to);
    }
    PutTrainAtStart();
}

Ref<BuildingBase> FarmTest::CallAt(const Type& type) {
    const auto building = Farm::Building(type);
    PutTrainAtStart();
    RunSeconds(0.6f);
    PutTrainAt(building->Position());
    RunSeconds(0.3f);
    // A page that has opened takes taps once it has popped in.
    if (const auto page = Farm::Page(); page && page->InputGuardDuration > 0) RunSeconds(page->InputGuardDuration);
    return building;
}

void FarmTest::Carry(const std::string& type, int count) {
    for (int i = 0; i < count; ++i) Farm::Train()->ProductList->Add(Game::Product::Spawn(TypeNamed(type)->Template));
}

void FarmTest::DropFiveBesideTheTrain(const std::string& fullOf) {
    if (!fullOf.empty()) Carry(fullOf, Farm::Train()->Capacity);
    const auto phase = Block()->PhaseInstance;
    // One product per 0.1 of progress, so the change of 0.5 set up below yields five.
    phase->CutProgressInterval = 0.1f;
    PutTrainAt(Block()->Position());
    phase->BeforeProgress = 0.5f;  // read back from the untouched mask as 0: a change either way counts
    phase->AfterWork({});
}

void FarmTest::SetCoins(int coins) { SaveManager::Ins()->Coin.SetValue(coins); }

void FarmTest::SetPhase(Ref<WorldMapArea> area, WorldBlockPhaseType phase) {
    for (const auto& block : area->BlockList) block->SetPhase(phase);
}

Ref<WorldMapArea> FarmTest::Field() {
    return *std::ranges::find_if(Farm::Areas(), [](const auto& area) {
        // Goes by the default phase, not the current one, so the same field is found after its
        // blocks have moved on.
        return !area->Data.DefaultLock && area->BlockList.Front()->Data.DefaultPhase == WorldBlockPhaseType::Grass;
    });
}

Ref<WorldMapArea> FarmTest::LockedArea() {
    return *std::ranges::find_if(Farm::Areas(), [](const auto& area) { return area->Data.DefaultLock; });
}

Shared<ProductTypeData> FarmTest::TypeNamed(const std::string& type) { return ProductSetting::Ins()->DataDic[type]; }

List<std::string> FarmTest::LoadTypes() {
    List<std::string> types;
    for (const auto& entity : Farm::Train()->ProductList->List) types.Add(entity.As<Game::Product>()->Type);
    return types;
}

std::optional<std::string>& FarmTest::CurrentSeed() { return EntityBase::CurrentLevelInfo()->SelectSeedType; }

std::string FarmTest::Page() { return Farm::Page() ? Farm::Page()->GetType().Name() : ""; }

}  // namespace Tavo::Testing
