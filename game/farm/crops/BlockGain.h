#pragma once

#include "game/farm/crops/CropPhase.h"

namespace Tavo::Game {

/// Shows the ripe crop until the train drives onto it, and then drops the harvest.
class BlockGain : public CropPhase {
public:
    void Init(Ref<WorldMapArea> area, Ref<WorldMapBlock> block) override;
    void OnEnter(Ref<Game::Player> player) override;
    void OnReached(Ref<Game::Player> player) override;
    void RefreshProgress() override;
    void GoNextPhase() override;

    void CreatePlant();
};

}  // namespace Tavo::Game
