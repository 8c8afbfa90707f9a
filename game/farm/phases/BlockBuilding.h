#pragma once

#include "game/farm/phases/WorldMapBlockPhaseBase.h"

namespace Tavo::Game {

class BuildingBase;

/// Carries the block's building, and tells it when the train comes and goes. It is never done.
class BlockBuilding : public WorldMapBlockPhaseBase {
public:
    Ref<BuildingBase> BuildingInstance;
    float TriggerInterval = 0.5f;  ///< An entry within so many real seconds of the last entry or exit is ignored.
    float LastTriggerTime = 0;

    void Init(Ref<WorldMapArea> area, Ref<WorldMapBlock> block) override;
    void Refresh() override;
    void OnEnter(Ref<Game::Player> player) override;
    void OnExit(Ref<Game::Player> player) override;
    bool CanGoNextPhase() const override { return false; }
    void EnablePreview() override;

    static void Describe(TypeBuilder<BlockBuilding>& type);
};

}  // namespace Tavo::Game
