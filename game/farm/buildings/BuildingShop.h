#pragma once

#include "game/farm/buildings/TransferBuilding.h"

namespace Tavo::Game {

/// Opens the seed page, and fills the train with the chosen seed when that closes.
class BuildingShop : public TransferBuilding {
public:
    void OnEnter(Ref<Game::Player> player) override;
    bool OpensPage() const override { return true; }

    /// Lets the player move again when the train is full, or at once when no seed is chosen.
    Routine GetSeedCo();
    void StartGetSeed();

private:
    void LoadSeed(Ref<Product> seedTemplate);
};

}  // namespace Tavo::Game
