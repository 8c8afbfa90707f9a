#pragma once

#include <cstdint>
#include <string>

#include "framework/runtime/physics/ContactListeners.h"
#include "game/core/entity/EntityBase.h"

namespace Tavo::Velora {
class TweenAnimation;
}

namespace Tavo::Game {

class ProductData;
class ProductTypeData;

/// One piece of goods, on the ground or in the train's load. Its template has a trigger collider with an enter and a
/// stay listener, on its object or below it.
class Product : public EntityBase {
public:
    std::string Type;  ///< Its row in the product settings.
    Ref<Tavo::Physical::ColliderListenerEnter> ColliderListenerEnter;
    /// A full train that met it is still in its reach when it has room again, after sowing there or a sale on its way.
    Ref<Tavo::Physical::ColliderListenerStay> ColliderListenerStay;
    Shared<ProductTypeData> TypeData;
    AuthoredEvent<> OnGetEvent;  ///< As the train takes it.

    /// Takes one from the game pool into the level's "Product" folder, and initialises it.
    static Ref<Product> Spawn(Ref<Product> productTemplate);
    /// The same for a saved one; null when its type no longer exists.
    static Ref<Product> Restore(const Shared<ProductData>& saved);

    /// Leaves the trigger off. Throws MissingKeyError for an unknown type.
    void Init();
    /// Lets the player pick it up.
    void EnableGetTrigger();
    void DisableGetTrigger();
    /// Into the player's load, unless that is full.
    void Get(Ref<Game::Player> player);
    /// Off the map and back to the pool.
    void DeSpawn();

    /// Flies along a parabola, then calls `onLanded` if it is set. A product that goes back to the pool on the way
    /// never lands.
    void FlyTo(Vector3 target, float height, float duration, Action onLanded);

    static List<std::string> GetProductTypeList();

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

    static void Describe(TypeBuilder<Product>& type);

    /// What the save keeps of it on the ground, the same object for as long as it lies in one place: where it lands,
    /// while it flies.
    Shared<ProductData> SavedForm();

protected:
    void OnTransformMoved() override { NoteChange(); }

private:
    void CancelFlight();
    /// Tells the map, once until its next moment, that what it saved of this product may be out of date.
    void NoteChange();

    Ref<Velora::TweenAnimation> _flight;
    Vector3 _landing;  ///< Where the flight ends.
    Shared<ProductData> _savedForm;
    std::uint64_t _changeNotedIn = 0;
};

}  // namespace Tavo::Game
