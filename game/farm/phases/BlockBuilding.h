#pragma once

#include "game/farm/phases/WorldMapBlockPhaseBase.h"

namespace Tavo::Game {

class BuildingBase;

/// Carries the block's building, and tells it when the train comes and goes. It is never done.
///
/// An entry within `TriggerInterval` real seconds of the last entry or exit does not act at that moment; a train that
/// is still here once the interval has passed is told of then.
class BlockBuilding : public WorldMapBlockPhaseBase {
public:
    Ref<BuildingBase> BuildingInstance;
    float TriggerInterval = 0.5f;
    float LastTriggerTime = 0;
    RoutineHandle LateEnterCo;  ///< Waits out the interval for a train that came back too soon.

    void Init(Ref<WorldMapArea> area, Ref<WorldMapBlock> block) override;
    void Refresh() override;
    void OnEnter(Ref<Game::Player> player) override;
    void OnExit(Ref<Game::Player> player) override;
    bool CanGoNextPhase() const override { return false; }
    void EnablePreview() override;

    static void Describe(TypeBuilder<BlockBuilding>& type);

private:
    void Arrive(Ref<Game::Player> player);
};

}  // namespace Tavo::Game
