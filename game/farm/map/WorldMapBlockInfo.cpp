/*
 * Keeps a block's saved state: it fills a fresh record from the authored data, and compares
 * snapshots to skip needless writes.
 */
#include "game/farm/map/WorldMapBlockInfo.h"

#include <bit>

#include "engine/reflect/TypeBuilder.h"
#include "game/farm/buildings/BuildingBase.h"
#include "game/farm/products/Product.h"

namespace Tavo::Game {

void WorldMapBlockData::Describe(TypeBuilder<WorldMapBlockData>& type) {
    type.Field("DefaultPhase", &WorldMapBlockData::DefaultPhase)
        .Field("DefaultLock", &WorldMapBlockData::DefaultLock)
        .Field("CutOutputTemplate", &WorldMapBlockData::CutOutputTemplate)
        .Field("UnlockCost", &WorldMapBlockData::UnlockCost)
        .Field("BuildingTemplate", &WorldMapBlockData::BuildingTemplate);
}

void WorldMapBlockInfo::Init(const WorldMapBlockData& data) {
    Data = data;
    // A phase other than `UnDefine` marks a record already in use, whose lock and phase must
    // outlast a restart.
    if (CurrentPhase != WorldBlockPhaseType::UnDefine) return;
    CurrentPhase = data.DefaultPhase;
    Lock = data.DefaultLock;
}

void WorldMapBlockInfo::NextPhase() {
    CutProgress = 0;
    GrowTimer = 0;
    GetPlant = false;
}

// A field added to `Describe` belongs here too, or a change to it alone would not be written. By
// their bits, 0 and -0 differ, which costs one extra write at most.
WorldMapBlockInfo::StoredForm WorldMapBlockInfo::StoredMembers() const {
    return {Key,      CurrentPhase,
            Lock,     std::bit_cast<std::uint32_t>(CutProgress),
            SeedType, std::bit_cast<std::uint32_t>(GrowTimer),
            GetPlant};
}

void WorldMapBlockInfo::StoreChanged() {
    // Empty until the first call, which therefore writes in any case.
    if (_stored && *_stored == StoredMembers()) return;
    Store();
    // Taken after the write, so that a `Store` that throws is tried again next time.
    _stored = StoredMembers();
}

void WorldMapBlockInfo::Describe(TypeBuilder<WorldMapBlockInfo>& type) {
    type.Base<SaveInfoDic>()
        .Field("CurrentPhase", &WorldMapBlockInfo::CurrentPhase)
        .Field("Lock", &WorldMapBlockInfo::Lock)
        .Field("CutProgress", &WorldMapBlockInfo::CutProgress)
        .Field("SeedType", &WorldMapBlockInfo::SeedType)
        .Field("GrowTimer", &WorldMapBlockInfo::GrowTimer)
        .Field("GetPlant", &WorldMapBlockInfo::GetPlant);
}

}  // namespace Tavo::Game
