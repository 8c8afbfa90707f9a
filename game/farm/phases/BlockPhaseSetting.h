#pragma once

#include "engine/base/containers/Dictionary.h"
#include "game/core/settings/SettingBase.h"
#include "game/farm/phases/WorldBlockPhaseType.h"

namespace Tavo::inline Engine {
class Sprite;
}  // namespace Tavo::inline Engine

namespace Tavo::Game {

struct BlockPhaseData {
    WorldBlockPhaseType Type = WorldBlockPhaseType::Empty;
    Shared<Sprite> Icon;

    static void Describe(TypeBuilder<BlockPhaseData>& type);
};

/// The icons that the game page shows beside an area's progress: a row for each phase that such an area can reach.
class BlockPhaseSetting : public SettingBase<BlockPhaseSetting> {
public:
    List<BlockPhaseData> DataList;
    Dictionary<WorldBlockPhaseType, BlockPhaseData> DataDic;

    void Init() override;

    static void Describe(TypeBuilder<BlockPhaseSetting>& type);
};

}  // namespace Tavo::Game
