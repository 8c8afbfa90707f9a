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
/// pad on its way to sow keeps its seeds. It leaves on the train as many seeds as the fields that are part-sown still
/// wait for.
class BuildingStorage : public UnloadingBuilding {
public:
    /// The tip that floats up, once the last has landed, for each kind of product that a stop took back for nothing
    /// and did not keep, such as spare seeds: their number, then `TakenBackText`, under the kind's icon. The layer's
    /// own tip when none is given.
    Ref<UITipItem> TakenBackTip;
    std::string TakenBackText = "returned";
    float TakenBackRowHeight = 104;  ///< How far above the last kind's tip the next one's stands.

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
    /// Whether it takes spare seeds off this train now: once it has stopped, and only those that no part-sown field
    /// waits for.
    bool TakesSeeds(const Train& train) const;
    /// Counts one that is taken back landing, and once no more are coming shows how many there were of each kind.
    void CountTakenBack(const ProductTypeData& type);
    /// How many of each kind have landed, a tip for each, under its own icon.
    void ShowTakenBack();

    /// Of one kind of what it takes back.
    struct TakenBackKind {
        std::string Type;
        Shared<Sprite> Icon;
        int Landed = 0;
    };

    bool _standing = false;          ///< The train has stopped here since it came.
    int _takenBackFlying = 0;        ///< Of this stop.
    List<TakenBackKind> _takenBack;  ///< Those that have landed and are not told yet, in the order of their first.
    /// Kept in front of the tips that come after them, which are drawn in their order on the layer.
    List<Ref<UITipItem>> _takenBackShown;
};

}  // namespace Tavo::Game
