#pragma once

#include "engine/base/maths/LayerMask.h"
#include "game/core/entity/EntityBase.h"

namespace Tavo::Game {

/// The masks by which the game filters contacts.
class LayerManager : public EntityBaseOf<LayerManager> {
public:
    LayerMask Player;
    LayerMask Item;
    LayerMask Road;
    LayerMask Wall;
    LayerMask CullingMask;

    /// For authoring: sets each mask to the layer of its own name.
    void AutoCache();

    static void Describe(TypeBuilder<LayerManager>& type);
};

}  // namespace Tavo::Game
