#pragma once

#include "game/farm/buildings/TransferBuilding.h"

namespace Tavo::inline Engine {
class Sprite;
}

namespace Tavo::Game {

class ProductTypeData;
class UITipItem;

/// Takes sale products off the train while it is here. Each is paid for, and counted in storage as far as there is
/// room, as it leaves the train, so that no save can find it in neither place; the flight only shows it. What it takes
/// back for nothing, such as spare seeds, it takes only once the train has stopped here: a train that drives over the
/// pad on its way to sow keeps its seeds.
class BuildingStorage : public UnloadingBuilding {
public:
    /// The one tip that floats up, once the last has landed, for the products that a stop took back for nothing and
    /// did not keep, such as spare seeds: their number, then `TakenBackText`. The layer's own tip when none is given.
    Ref<UITipItem> TakenBackTip;
    std::string TakenBackText = "returned";

    void OnEnter(Ref<Game::Player> player) override;
    void OnExit(Ref<Game::Player> player) override;
    void OnStand(Ref<Game::Player> player) override;
    /// Takes in a product that has landed: shows what it paid, kept or took back, and returns it to the pool.
    void GetProduct(Ref<Product> product);

    static void Describe(TypeBuilder<BuildingStorage>& type);

private:
    Ref<Product> NextProduct(const Train& train) const override;
    void Receive(Ref<Product> product) override;
    void ShowSale(const ProductTypeData& type);
    /// Counts one that is taken back landing, and once no more are coming shows how many there were, under
    /// the last one's icon.
    void CountTakenBack(const ProductTypeData& type);
    /// How many have landed, under the last one's icon.
    void ShowTakenBack();

    bool _standing = false;    ///< The train has stopped here since it came.
    int _takenBackFlying = 0;  ///< Of this stop.
    int _takenBackLanded = 0;
    Shared<Sprite> _takenBackIcon;  ///< The last one's.
    /// Kept in front of the tips that come after it, which are drawn in their order on the layer.
    Ref<UITipItem> _takenBackShown;
};

}  // namespace Tavo::Game
