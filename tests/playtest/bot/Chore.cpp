/*
 * Works out what an area needs next and where the train must pass to do it, and what the area's
 * output is worth on average. Chore::Of prefers loose products, then looks through the blocks and
 * collects the places of those that share one need. Everything is read afresh from the train, the
 * blocks and the mask, so a chore describes only the moment of the call and should be asked for
 * again after a drive.
 */
#include "tests/playtest/bot/Chore.h"

#include <algorithm>

#include "engine/render/texture/Texture2D.h"
#include "game/farm/map/TextureManager.h"
#include "game/farm/map/WorldMap.h"
#include "game/farm/map/WorldMapArea.h"
#include "game/farm/map/WorldMapBlock.h"
#include "game/farm/phases/GroundPhases.h"
#include "game/farm/products/Product.h"
#include "game/farm/products/ProductInfo.h"
#include "game/farm/products/ProductSetting.h"
#include "game/farm/train/Train.h"
#include "game/farm/train/TrainToolBase.h"
#include "tests/playtest/bot/Shopping.h"
#include "tests/support/game/Farm.h"

namespace Tavo::Playtest {

using namespace Game;

namespace {

/// Fewer are not worth turning round for.
constexpr int WorthGathering = 5;

// Goes through the products of the whole map and keeps those that lie within this area's ground.
Chore Gathering(const WorldMapArea& area) {
    Chore chore{.What = Chore::Kind::Gather, .Reach = Farm::TrainReach()};
    const Rect ground = Farm::GroundOf(area);
    for (const auto& product : WorldMap::Ins()->ProductList)
        if (const Vector2 place = Farm::OnGround(product->Position()); ground.Contains(place)) chore.Spots.Add(place);
    return chore;
}

// A pixel whose alpha is not 0 is still to be worked. The mask spans the whole area, so the
// pixel's share of it gives its place on the ground.
void AddUnworkedPixels(const WorldMapBlock& block, List<Vector2>& spots) {
    const TextureManager& mask = *block.Area->TextureManager;
    const Rect ground = Farm::GroundOf(*block.Area);
    const Vector2 pixelSize(ground.Width / mask.MaskTex->Width(), ground.Height / mask.MaskTex->Height());
    // Each block owns a rectangle of the mask: with 32 columns to a block, the block at X = 1 has
    // columns 32 to 63.
    const auto [columns, rows] = mask.BlockTexSize;
    for (int y = block.Y * rows; y < (block.Y + 1) * rows; ++y)
        for (int x = block.X * columns; x < (block.X + 1) * columns; ++x)
            if (mask.MaskPixels[x + y * mask.MaskTex->Width()].A != 0)
                spots.Add(ground.Min() + Vector2(x * pixelSize.X, y * pixelSize.Y));
}

// Turns the tool's radius from mask pixels into ground units: a radius of 8 on a mask 160 pixels
// high, over an area 20 high, reaches 1. It is 0 if no tool serves the phase.
float ToolReach(const WorldMapArea& area, WorldBlockPhaseType phase) {
    for (const TrainModeData& mode : Farm::Train()->ToolList)
        if (mode.Phase == phase)
            return mode.Tool->CurrentToolData()->DrawRadius * area.AreaSize.Y / area.TextureManager->MaskTex->Height();
    return 0;
}

Chore::Kind NeedOf(const WorldMapBlock& block) {
    const Ref<WorldMapBlockPhaseBase> phase = block.PhaseInstance;
    // The null check must come first, as the rest reads the phase.
    if (!phase || phase->IsComplete() || !block.IsUnlock()) return Chore::Kind::None;
    if (phase.As<GroundPhase>()) return Chore::Kind::Work;
    if (phase->PhaseType == WorldBlockPhaseType::Gain) return Chore::Kind::Harvest;
    // A block in its planting phase that already has seed needs nothing until the phase changes.
    const bool isBare = phase->PhaseType == WorldBlockPhaseType::Plant && !block.Info->HasSeed();
    return isBare ? Chore::Kind::Plant : Chore::Kind::None;
}

/// Over a whole round.
int CutsFrom(const WorldMapBlock& block) {
    // Rows without a positive interval are passed over, which also avoids dividing by 0. An
    // interval of a quarter of the full progress gives 4 cuts.
    int cuts = 0;
    for (const WorldMapBlockPhaseData& row : block.PhaseList)
        if (row.PhaseTemplate && row.PhaseTemplate->CutProgressInterval > 0)
            cuts += static_cast<int>(WorldMapBlockPhaseBase::CompleteProgress / row.PhaseTemplate->CutProgressInterval);
    return cuts;
}

}  // namespace

Chore Chore::Of(const WorldMapArea& area) {
    // Any seed on the train counts as lack of room, so a train that carries seed goes on to the
    // fields before it gathers.
    const bool hasRoom = !Farm::Train()->IsCapacityFull() && !Farm::Train()->TopProduct(ProductTypeData::IsSeed);
    if (Chore gathering = Gathering(area); hasRoom && gathering.Spots.Count() >= WorthGathering) return gathering;

    Chore chore;
    for (const auto& block : area.BlockList) {
        const Kind need = NeedOf(*block);
        // The first block in need decides the kind, and blocks with another need are left for a
        // later call. Of Work, Plant and Work, the first and third are taken.
        if (need == Kind::None || (chore.What != Kind::None && need != chore.What)) continue;
        chore.What = need;
        if (need == Kind::Work) {
            chore.Reach = ToolReach(area, block->PhaseInstance->PhaseType);
            const int before = chore.Spots.Count();
            AddUnworkedPixels(*block, chore.Spots);
            // A block whose record was lost starts over on a mask that is worked already: a pass reads it anew.
            if (chore.Spots.Count() == before) chore.Spots.Add(Farm::OnGround(block->Position()));
        } else {
            // Planting and harvesting take one spot for each block, its position, where work takes
            // one for each pixel.
            chore.Reach = Farm::TrainReach();
            chore.Spots.Add(Farm::OnGround(block->Position()));
        }
    }
    return chore;
}

float YieldOf(const WorldMapArea& area) {
    // The first block stands for the whole area, so there has to be one.
    if (area.BlockList.IsEmpty()) return 0;
    const WorldMapBlock& block = *area.BlockList.Front();

    int count = 0, coins = 0;
    if (const Ref<Game::Product> cut = block.Data.CutOutputTemplate) {
        // Each cut counts as one product. Four cuts at 5 coins and two crops at 20 make 60 coins
        // over 6 products, a mean of 10.
        count += CutsFrom(block);
        coins += CutsFrom(block) * ProductSetting::Ins()->DataDic[cut->Type]->CostSell;
    }
    const bool growsCrops =
        std::ranges::count(block.PhaseList, WorldBlockPhaseType::Plant, &WorldMapBlockPhaseData::Phase);
    // Crops are priced by the best seed, not by what is planted now. Without such a seed they add
    // nothing.
    if (const Shared<ProductInfo> seed = BestSeed(); seed && growsCrops) {
        count += seed->TypeData->OutputCount;
        coins += seed->TypeData->OutputCount * seed->TypeData->OutputTypeData()->CostSell;
    }
    // Nothing yielded gives 0 and avoids a division by 0; the bot passes over such areas when it
    // chooses one.
    return count == 0 ? 0 : static_cast<float>(coins) / static_cast<float>(count);
}

}  // namespace Tavo::Playtest
