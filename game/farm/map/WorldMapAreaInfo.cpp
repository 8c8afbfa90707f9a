#include "game/farm/map/WorldMapAreaInfo.h"

#include <utility>

#include "engine/reflect/TypeBuilder.h"

namespace Tavo::Game {

void WorldMapAreaData::Describe(TypeBuilder<WorldMapAreaData>& type) {
    type.Field("DefaultLock", &WorldMapAreaData::DefaultLock)
        .Field("UnlockCost", &WorldMapAreaData::UnlockCost)
        .Field("UnlockSpeed", &WorldMapAreaData::UnlockSpeed);
}

void WorldMapAreaInfo::Init(const WorldMapAreaData& data) {
    Data = data;
    // The record stays cached for the run, and a restart must not lock what has been paid for since.
    if (std::exchange(_isNew, false)) Lock = data.DefaultLock;
}

void WorldMapAreaInfo::Describe(TypeBuilder<WorldMapAreaInfo>& type) {
    type.Base<SaveInfoList>()
        .Field("MaskTexBase64Str", &WorldMapAreaInfo::MaskTexBase64Str)
        .Field("Lock", &WorldMapAreaInfo::Lock)
        .Field("UnlockValue", &WorldMapAreaInfo::UnlockValue);
}

}  // namespace Tavo::Game
