#pragma once

#include "game/farm/buildings/TransferBuilding.h"

namespace Tavo::Game {

class ProductTypeData;

/// Takes sale products off the train while it stands here. Each is paid for, and counted in storage as far as there is
/// room, as it leaves the train, so that no save can find it in neither place; the flight only shows it.
class BuildingStorage : public UnloadingBuilding {
public:
    void OnEnter(Ref<Game::Player> player) override;
    /// Takes in a product that has landed: shows what it paid or what was kept, and returns it to the pool.
    void GetProduct(Ref<Product> product);

private:
    Ref<Product> NextProduct(const Train& train) const override;
    void Receive(Ref<Product> product) override;
    void ShowSale(const ProductTypeData& type) const;
};

}  // namespace Tavo::Game
