#pragma once

#include "game/farm/buildings/TransferBuilding.h"

namespace Tavo::Game {

class ProductTypeData;

/// Takes sale products off the train while it stands here, and pays for each as it lands.
class BuildingStorage : public UnloadingBuilding {
public:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnEnter(Ref<Game::Player> player) override;

    /// Pays for it, counts it in storage as far as there is room, and gives it back to the pool.
    void GetProduct(Ref<Product> product);

private:
    Ref<Product> NextProduct(const Train& train) const override;
    void Receive(Ref<Product> product) override;
    /// A product in the air is in no saved list, so it is taken in before a save, and before the level goes.
    void TakeInFlyingProducts();
    void ShowSale(const ProductTypeData& type) const;

    List<Ref<Product>> _flying;
};

}  // namespace Tavo::Game
