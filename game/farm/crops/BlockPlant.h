#pragma once

#include "game/farm/crops/CropPhase.h"

namespace Tavo::Game {

class Train;

/// Takes seeds from a train that drives onto it, and then grows the crop that is chosen in the shop, whichever seeds
/// those were. It grows wherever the train is, but not while the game is closed.
class BlockPlant : public CropPhase {
public:
    void Init(Ref<WorldMapArea> area, Ref<WorldMapBlock> block) override;
    void OnEnter(Ref<Game::Player> player) override;
    void OnReached(Ref<Game::Player> player) override;
    void RefreshProgress() override;
    void OnLateFrame() override;
    /// A sown block grows by itself.
    bool AwaitsTrain() const override { return IsEmpty() && !IsComplete(); }

    void CreatePlant() { SpawnPlant(); }

private:
    /// False, with nothing taken, when the train has too few.
    bool TakeSeeds(Train& train);
    /// Of a block that has a seed.
    void ShowGrowth(const WorldMapBlockInfo& info);
};

}  // namespace Tavo::Game
