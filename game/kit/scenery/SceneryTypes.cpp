/*
 * Hands the scenery classes to the reflection registry in a single call; a new class has to join
 * that list to be registered here.
 */
#include "game/kit/scenery/SceneryTypes.h"

#include "engine/reflect/Registry.h"
#include "game/kit/scenery/LoopMap.h"
#include "game/kit/scenery/MaterialPropertyBlockColor.h"
#include "game/kit/scenery/MeshOperator.h"
#include "game/kit/scenery/OcclusionTranslucency.h"

namespace Tavo::Game {

void RegisterSceneryTypes() {
    Registry::Register<LoopMap, LoopMapBlock, MaterialPropertyBlockColor, MeshOperator, OcclusionTranslucency>();
}

}  // namespace Tavo::Game
