/*
 * Gives each tool its work and its effect. The plow, ore and grass tools clear the mask only when
 * the phase they are handed is of their own class; otherwise the step changes nothing. The two
 * cutting tools find a product type for the effect, one from the train's current block and the
 * other from the block passed in, and share `SpawnCutFx` to show it.
 */
#include "game/farm/train/TrainTools.h"

#include <algorithm>

#include "engine/reflect/TypeBuilder.h"
#include "game/farm/crops/BlockGain.h"
#include "game/farm/map/WorldMapBlock.h"
#include "game/farm/phases/GroundPhases.h"
#include "game/farm/products/Product.h"
#include "game/farm/products/ProductTypeData.h"
#include "game/farm/train/Train.h"

namespace Tavo::Game {

void TrainToolPlow::Work(Ref<WorldMapBlockPhaseBase> blockPhase) {
    if (blockPhase.As<BlockPlow>()) Paint(WorldBlockPhaseType::Plow);
}

void TrainToolOre::Work(Ref<WorldMapBlockPhaseBase> blockPhase) {
    if (blockPhase.As<BlockOre>()) Paint(WorldBlockPhaseType::Ore);
}

List<std::string> TrainToolGrassFxData::GetProductTypeList() { return ProductTypeData::GetProductTypeList(); }

void TrainToolGrassFxData::Describe(TypeBuilder<TrainToolGrassFxData>& type) {
    type.Field("Type", &TrainToolGrassFxData::Type).Field("Fx", &TrainToolGrassFxData::Fx);
}

void TrainToolGrassCutterData::Describe(TypeBuilder<TrainToolGrassCutterData>& type) {
    type.Field("PointList", &TrainToolGrassCutterData::PointList);
}

// The first row for the type wins, and a type without a row shows nothing. The index comes from
// `DataList`, so `CutterList` must run parallel to it: size index 2 needs a third row here too.
void TrainToolCutter::SpawnCutFx(const std::string& productType) {
    const auto row = std::ranges::find(FxList, productType, &TrainToolGrassFxData::Type);
    if (row == FxList.end()) return;
    for (const auto& point : CutterList[CurrentToolIndex()].PointList)
        SpawnFx(row->Fx, Train->Trans, point->Position());
}

void TrainToolCutter::Describe(TypeBuilder<TrainToolCutter>& type) {
    type.Base<TrainToolBase>()
        .Field("FxList", &TrainToolCutter::FxList)
        .Field("CutterList", &TrainToolCutter::CutterList);
}

void TrainToolGrass::Work(Ref<WorldMapBlockPhaseBase> blockPhase) {
    if (blockPhase.As<BlockGrass>()) Paint(WorldBlockPhaseType::Grass);
}

void TrainToolGrass::SpawnWorkFx(Ref<WorldMapBlock>) {
    const Ref<WorldMapBlock> block = Train->CurrentBlock();
    if (block && block->Data.CutOutputTemplate) SpawnCutFx(block->Data.CutOutputTemplate->Type);
}

// The block must still be in its ripe phase and not yet empty, because the crop is read from that
// phase's seed.
void TrainToolGain::SpawnWorkFx(Ref<WorldMapBlock> block) {
    const auto ripe = block->PhaseInstance.As<BlockGain>();
    if (!ripe || ripe->IsEmpty()) return;
    if (const auto crop = ripe->SeedTypeData()->OutputTypeData()) SpawnCutFx(crop->Type);
}

}  // namespace Tavo::Game
