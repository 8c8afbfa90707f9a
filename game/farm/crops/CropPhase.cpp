/*
 * Ties a block's saved seed to its product data and to the plant model that stands on it. The data
 * row is found by the record's SeedType and kept until that name changes; the model is spawned
 * from the row at PlantTrans. An empty block has neither.
 */
#include "game/farm/crops/CropPhase.h"

#include "engine/reflect/TypeBuilder.h"
#include "framework/runtime/pool/EntityPool.h"
#include "game/farm/crops/Plant.h"
#include "game/farm/map/WorldMapArea.h"
#include "game/farm/products/ProductSetting.h"

namespace Tavo::Game {

bool CropPhase::IsEmpty() const { return !Info()->HasSeed(); }

const Shared<ProductTypeData>& CropPhase::SeedTypeData() const { return SeedTypeData(*Info()); }

const Shared<ProductTypeData>& CropPhase::SeedTypeData(const WorldMapBlockInfo& info) const {
    // The function returns a reference, so the null result has to outlive the call.
    static const Shared<ProductTypeData> none;
    if (!info.HasSeed()) return none;
    const std::string& type = *info.SeedType;
    // A null row doesn't count as cached, and is looked up again at the next call.
    if (!_seedRow || type != _seedRowType) {
        _seedRow = ProductSetting::Ins()->DataDic[type];
        _seedRowType = type;
    }
    return _seedRow;
}

void CropPhase::Init(Ref<WorldMapArea> area, Ref<WorldMapBlock> block) {
    WorldMapBlockPhaseBase::Init(area, block);
    // A level start gives all plants back to the pool without telling their phases.
    PlantInstance = nullptr;
}

void CropPhase::AfterInit() {
    if (IsComplete()) Area->CheckBlockGoNextPhase();
}

void CropPhase::DeSpawn() {
    DeSpawnPlant();
    WorldMapBlockPhaseBase::DeSpawn();
}

void CropPhase::SpawnPlant() {
    if (Info() && !IsEmpty()) PlantInstance = GamePool()->Spawn(SeedTypeData()->Plant, PlantTrans);
}

// The member is cleared before the pool is called, so a second call passes null instead of the
// same plant.
void CropPhase::DeSpawnPlant() { GamePool()->DeSpawn(std::exchange(PlantInstance, nullptr)); }

void CropPhase::Describe(TypeBuilder<CropPhase>& type) {
    type.Base<WorldMapBlockPhaseBase>().Field("PlantTrans", &CropPhase::PlantTrans);
}

}  // namespace Tavo::Game
