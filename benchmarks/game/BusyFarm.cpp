/*
 * Brings a fresh farm to a heavy load that can be repeated, and then drives the train about in it.
 * CrowdTheFarm seeds the random source before anything else, lets the playtest driver get the game
 * going, unlocks the areas, and only then plants blocks, scatters products and fills the train's
 * stack. That order matters, since a random draw added or moved would change the crowd. Mow works
 * through touch input alone and leaves the rest of each frame to its callback.
 */
#include "benchmarks/game/BusyFarm.h"

#include "engine/assets/Resources.h"
#include "engine/base/random/Random.h"
#include "engine/platform/window/Screen.h"
#include "engine/render/material/Material.h"
#include "engine/scene/Instantiate.h"
#include "game/farm/map/WorldMap.h"
#include "game/farm/map/WorldMapArea.h"
#include "game/farm/map/WorldMapBlock.h"
#include "game/farm/products/Product.h"
#include "game/farm/products/ProductSetting.h"
#include "game/farm/train/Train.h"
#include "game/kit/player/Player.h"
#include "game/kit/stack/StackList.h"
#include "tests/playtest/farm/Driver.h"

namespace Tavo::Bench {
namespace {

using namespace Game;

/// Grass fields, the first one aside; with more fields laid beyond the farm's far end until they hold `count`.
List<Ref<WorldMapBlock>> BlocksToPlant(int count) {
    WorldMap& map = *WorldMap::Ins();
    List<Ref<WorldMapBlock>> blocks;
    bool isFirstField = true;
    for (int index = 0; blocks.Count() < count; ++index) {
        // Past the last area a new one is appended at this very index, so the lookup below always
        // finds one. Areas made here lie 20 units apart: index 6 is placed at z = -120.
        if (index == map.AreaList.Count()) {
            const auto area =
                Instantiate(Resources::Load<WorldMapArea>("Area/LargeField"), {0, 0, -20.0f * index}, {}, map.Trans);
            // Each of the three lists gains a copy of its first material before Init is given the
            // new area's index.
            for (auto* materials : {&map.GrassMatInsList, &map.PlowMatInsList, &map.OreMatInsList})
                materials->Add(Instantiate(materials->Front()));
            map.AreaList.Add(area)->Init(index, &map);
            area->AfterInit();
        }
        const auto& own = map.AreaList[index]->BlockList;
        // The exchange is reached only for a grass field. The first such field flips the flag and
        // is passed over, which leaves its grass for Mow, and later ones are taken whole. Only the
        // first block's phase is looked at, so an area must have at least one block.
        if (own[0]->IsInPhase(WorldBlockPhaseType::Grass) && !std::exchange(isFirstField, false)) blocks.AddRange(own);
    }
    // Fields are added whole, so the list can run over `count`, and the surplus is cut off.
    blocks.Resize(count);
    return blocks;
}

Ref<Game::Product> SpawnCrop(int number) {
    // Numbers cycle through the five types, so 7 gives "Tomato".
    constexpr const char* types[] = {"Hay", "Carrot", "Tomato", "Corn", "Copper"};
    return Game::Product::Spawn(ProductSetting::Ins()->DataDic[types[number % std::size(types)]]->Template);
}

}  // namespace

void CrowdTheFarm(Playtest::Session& session, int scale) {
    constexpr std::uint64_t CrowdSeed = 15;
    Random::InitState(CrowdSeed);
    Playtest::Driver(session, 10).GetGoing();
    for (const auto& area : WorldMap::Ins()->AreaList) area->Info->Lock = false;
    WorldMap::Ins()->Refresh();

    for (const auto& block : BlocksToPlant(150 * scale)) {
        // The seed type is set ahead of the phase, so it is already there when the block enters
        // Plant.
        block->Info->SeedType = "PumpkinSeed";
        block->SetPhase(WorldBlockPhaseType::Plant);
    }
    for (int i = 0; i < 2000 * scale; ++i) {
        const auto product = WorldMap::Ins()->ProductList.Add(SpawnCrop(i));
        product->SetPosition({Random::Range(-16.0f, 16.0f), 0, Random::Range(-58.0f, -6.0f)});
        product->EnableGetTrigger();
    }
    for (int i = 0; i < 200 * scale; ++i) EntityBase::Player()->Train()->ProductList->Add(SpawnCrop(i));
}

void Mow(Playtest::Session& session, int frames, const std::function<void()>& afterFrame) {
    const Vector2 anchor = Screen::Size() / 2;
    session.Press(anchor);
    for (int frame = 0; frame < frames; ++frame) {
        // Straight into the field, and then round and round in it.
        const float turn = std::max(frame - 50, 0) * 0.05f;
        // The touch stays 100 units from where it was pressed. Up to frame 50 the turn is 0, which
        // holds the offset at (0, 100); after that it grows by 0.05 radians a frame, a full circle
        // in about 126 frames.
        session.MoveTo(anchor + Vector2(std::sin(turn), std::cos(turn)) * 100);
        afterFrame();
    }
    session.Release();
}

}  // namespace Tavo::Bench
