#pragma once

#include "game/core/data/TransformData.h"
#include "game/kit/items/ItemBaseOf.h"

namespace Tavo::Game {

/// A heap of bodies that the player can knock over. It completes once any of them has left its place, and puts them
/// all back at every `Init` and whenever it is disabled.
class ItemPhysicObstacle : public ItemBaseOf<Player> {
public:
    List<Ref<Engine::Rigidbody>> ObstacleList;
    bool CheckOffset = true;               ///< Whether a moved body completes the item.
    List<TransformData> ObstacleDataList;  ///< The bodies' places at the first `Init`.

    void Init() override;
    void OnFrame() override;
    void OnDisabled() override;

    /// Stills every body and puts it back in its place.
    void ResetPos();

    static void Describe(TypeBuilder<ItemPhysicObstacle>& type);

protected:
    void OnTargetEffect(Ref<Game::Player>) override {}

private:
    bool _hasSnapshot = false;
};

}  // namespace Tavo::Game
