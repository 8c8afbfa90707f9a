#include "game/farm/crops/BlockPlant.h"

#include <algorithm>

#include "framework/runtime/util/RandUtil.h"
#include "game/core/level/LevelSaveInfo.h"
#include "game/farm/crops/Plant.h"
#include "game/farm/map/WorldMapArea.h"
#include "game/farm/products/Product.h"
#include "game/farm/products/ProductSetting.h"
#include "game/farm/train/Train.h"
#include "game/kit/player/Player.h"

namespace Tavo::Game {

void BlockPlant::Init(Ref<WorldMapArea> area, Ref<WorldMapBlock> block) {
    CropPhase::Init(area, block);
    CreatePlant();
}

void BlockPlant::OnEnter(Ref<Game::Player> player) {
    CropPhase::OnEnter(player);
    OnReached(player);
}

void BlockPlant::OnReached(Ref<Game::Player> player) {
    if (!IsEmpty()) return;

    const std::optional<std::string> seedType = CurrentLevelInfo()->SelectSeedType;
    if (!seedType || !ProductSetting::Ins()->DataDic.ContainsKey(*seedType)) return;
    Train& train = *player->Train();
    if (!TakeSeeds(train)) return;
    train.SpawnWorkFx(Block);

    Info()->GrowTimer = 0;
    Info()->SeedType = seedType;
    Info()->Save();
    CreatePlant();
    Dispatch(GameEvent::CreatePlant);
}

bool BlockPlant::TakeSeeds(Train& train) {
    if (!train.HasSeedsForABlock()) return false;
    const int need = train.TopProduct(ProductTypeData::IsSeed)->TypeData->RequireSeedCount;
    for (int i = 0; i < need; ++i) {
        const Ref<Product> seed = train.TopProduct(ProductTypeData::IsSeed);
        train.Unload(seed);
        seed->FlyTo(Position(), 2, Util::RandFloat(0.3f, 0.5f), {seed, &Product::DeSpawn});
    }
    return true;
}

void BlockPlant::RefreshProgress() {
    const WorldMapBlockInfo& info = *Info();
    if (info.HasSeed())
        ShowGrowth(info);
    else
        Progress = 0;
}

void BlockPlant::ShowGrowth(const WorldMapBlockInfo& info) {
    if (IsComplete()) {
        Progress = 1;
    } else if (PlantInstance) {
        const float duration = SeedTypeData(info)->GrowDuration;
        Progress = info.GrowTimer < duration ? info.GrowTimer / duration : 1;
    }
    // The crops of a field ripen together, when it moves on to its harvest: until then a grown plant stays just short
    // of ripe, so that none looks ready to pick before it can be picked.
    constexpr float JustShortOfRipe = 0.999f;
    if (PlantInstance) PlantInstance->SetProgress(std::min(Progress, JustShortOfRipe));
}

void BlockPlant::OnLateFrame() {
    // Every growing block runs this in every frame, so its record is looked up once.
    if (!Area || IsComplete()) return;
    WorldMapBlockInfo& info = *Info();
    if (!info.HasSeed()) return;
    info.GrowTimer = std::min(info.GrowTimer + DeltaTime(), SeedTypeData(info)->GrowDuration);
    ShowGrowth(info);
    // Growth reaches the store with the next moment that the save manager keeps.
    if (IsComplete()) Area->CheckBlockGoNextPhase();
}

}  // namespace Tavo::Game
