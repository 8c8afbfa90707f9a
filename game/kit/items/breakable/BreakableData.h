#pragma once

#include "engine/scene/Transform.h"

namespace Tavo::inline Engine {
class Collider;
class Rigidbody;
}  // namespace Tavo::inline Engine

namespace Tavo::Game {

class ItemBase;

/// How the pieces of one breakable item fly. All its pieces share it.
class BreakableConfigData : public Object {
public:
    bool UseRigidbody = true;  ///< Thrown by the physics; otherwise along arcs.
    float ExplodeForce = 100;  ///< Without bodies, the arcs' height.
    Vector3 ExplodeCenter;     ///< Offset of the blast from the item.
    float ExplodeRange = 5;    ///< Without bodies, how far the pieces land.
    bool AutoDeActive = true;
    Vector2 DeActiveDelay{3, 6};  ///< Seconds after which a thrown body vanishes.

    static void Describe(TypeBuilder<BreakableConfigData>& type);
};

/// One piece of a breakable item, and its place at rest.
class BreakableData : public Object {
public:
    Ref<ItemBase> Item;  ///< Waits for the delays.
    Ref<Engine::Rigidbody> Rigidbody;
    Ref<Engine::Collider> Collider;
    Vector3 LocalPosition;
    Vector3 LocalEulerAngles;
    Ref<Engine::Transform> Transform;
    Shared<BreakableConfigData> Config;

    BreakableData(Ref<ItemBase> item, Ref<Engine::Transform> transform, Shared<BreakableConfigData> config);

    /// Takes the piece's body, adding one if it needs it, and its collider, adding a box if it has none.
    void Cache(Ref<Engine::Transform> transform);
    /// Still, hidden and back at rest.
    void Reset();
    /// Shows the piece and throws it away from `center`.
    void Explode(Vector3 center);
};

}  // namespace Tavo::Game
