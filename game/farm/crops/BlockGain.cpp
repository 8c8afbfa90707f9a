/*
 * Ends a crop's cycle on one block. The ripe plant stands until the player's train enters; then
 * the seed's products are created, the plant goes and GetPlant is saved in the block's record.
 * From then on that flag stands for the harvest, so a block that is set up again with it gets no
 * plant.
 */
#include "game/farm/crops/BlockGain.h"

#include "game/farm/crops/Plant.h"
#include "game/farm/map/WorldMapArea.h"
#include "game/farm/products/Product.h"
#include "game/farm/products/ProductTypeData.h"
#include "game/farm/train/Train.h"
#include "game/kit/player/Player.h"

namespace Tavo::Game {

void BlockGain::Init(Ref<WorldMapArea> area, Ref<WorldMapBlock> block) {
    CropPhase::Init(area, block);
    if (!Info()->GetPlant) CreatePlant();
}

void BlockGain::CreatePlant() {
    SpawnPlant();
    RefreshProgress();
}

void BlockGain::RefreshProgress() {
    Progress = Info()->GetPlant ? 1 : 0;
    // The plant looks ripe whatever Progress is, because in this phase Progress tells whether the
    // crop was harvested, not how far it has grown.
    if (PlantInstance) PlantInstance->SetProgress(1);
}

void BlockGain::OnEnter(Ref<Game::Player> player) {
    CropPhase::OnEnter(player);
    OnReached(player);
}

void BlockGain::OnReached(Ref<Game::Player> player) {
    if (IsComplete()) return;

    // There is no seed when a save named one that no longer exists.
    if (const Shared<ProductTypeData> seed = SeedTypeData())
        for (int i = 0; i < seed->OutputCount; ++i) CreateProduct(seed->OutputProduct);
    player->Train()->SpawnWorkFx(Block);
    DeSpawnPlant();

    WorldMapBlockInfo& info = *Info();
    // The products above were looked up by this seed, so it can't be cleared any earlier.
    info.SeedType.reset();
    info.GrowTimer = 0;
    // RefreshProgress reads this flag, so it has to be set before progress is worked out again.
    info.GetPlant = true;
    info.Save();
    Refresh();
    Area->CheckBlockGoNextPhase();
}

void BlockGain::GoNextPhase() {
    // Before the next phase is set up, which saves the record.
    Info()->SeedType.reset();
    CropPhase::GoNextPhase();
}

}  // namespace Tavo::Game
