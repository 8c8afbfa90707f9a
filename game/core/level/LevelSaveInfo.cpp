/*
 * Keeps the lock and pass flags of a level, and writes the record only when a flag flips.
 */
#include "game/core/level/LevelSaveInfo.h"

#include "game/farm/products/ProductData.h"

namespace Tavo::Game {

void LevelSaveInfo::Init(int index) {
    SaveInfoList::Init(index);
    // Runs after the stored fields are read, so it overrides a stored lock too, for index 0 as for
    // 1.
    if (index <= 1) IsLock = false;
}

void LevelSaveInfo::UnLock() {
    if (std::exchange(IsLock, false)) Save();
}

void LevelSaveInfo::Pass() {
    if (!std::exchange(IsPass, true)) Save();
}

void LevelSaveInfo::Describe(TypeBuilder<LevelSaveInfo>& type) {
    type.Base<SaveInfoList>()
        .Field("IsLock", &LevelSaveInfo::IsLock)
        .Field("IsPass", &LevelSaveInfo::IsPass)
        .Field("SelectSeedType", &LevelSaveInfo::SelectSeedType)
        .Field("SceneProductList", &LevelSaveInfo::SceneProductList)
        .Field("TrainProductList", &LevelSaveInfo::TrainProductList);
}

}  // namespace Tavo::Game
