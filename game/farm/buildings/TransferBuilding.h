#pragma once

#include "game/farm/buildings/BuildingBase.h"

namespace Tavo::Game {

class Product;
class Train;

/// A building that moves products to or from the train at a steady rate.
class TransferBuilding : public BuildingBase {
public:
    float TransferSpeed = 10;  ///< Products a second.
    Ref<Transform> GetPos;     ///< Where they fly to, or come from.

    static void Describe(TypeBuilder<TransferBuilding>& type);

protected:
    /// Calls `moveOne` at that rate, several times in a long frame, until either function answers false.
    Routine MoveAtRate(Delegate<bool()> canMove, Delegate<bool()> moveOne);
};

/// Takes products off the train, from the top, for as long as it stands here.
class UnloadingBuilding : public TransferBuilding {
public:
    RoutineHandle TransferCoCache;

    void OnEnter(Ref<Game::Player> player) override;
    /// What is in the air still lands.
    void OnExit(Ref<Game::Player> player) override;
    Routine TransferCo();

protected:
    /// The one to take next; null when the train has nothing more for this building.
    virtual Ref<Product> NextProduct(const Train& train) const = 0;
    /// Flies a product that has just left the train to `GetPos`.
    virtual void Receive(Ref<Product> product) = 0;
    void FlyIn(Ref<Product> product, Action onLanded);

private:
    bool UnloadOne();
};

/// Throws away all that the train carries, once it stands still here: a train that only drives over the pad keeps its
/// load.
class BuildingTrash : public UnloadingBuilding {
public:
    bool WaitsForStop() const override { return true; }

private:
    Ref<Product> NextProduct(const Train& train) const override;
    void Receive(Ref<Product> product) override;
};

}  // namespace Tavo::Game
