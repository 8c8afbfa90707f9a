/*
 * Describes both fields by name, so that reflection can read and write the list.
 */
#include "game/core/level/LevelListData.h"

#include "game/core/level/Level.h"

namespace Tavo::Game {

void LevelListData::Describe(TypeBuilder<LevelListData>& type) {
    type.Field("StartRandIndex", &LevelListData::StartRandIndex).Field("RandList", &LevelListData::RandList);
}

}  // namespace Tavo::Game
