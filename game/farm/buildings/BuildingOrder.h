#pragma once

#include "game/farm/buildings/BuildingBase.h"

namespace Tavo::Game {

/// The order board.
class BuildingOrder : public BuildingBase {
public:
    Ref<SceneObject> OrderTip;  ///< Shown if some order's count was reached when the block last refreshed.

    void Refresh() override;
    void OnEnter(Ref<Game::Player> player) override;
    bool OpensPage() const override { return true; }

    static void Describe(TypeBuilder<BuildingOrder>& type);
};

}  // namespace Tavo::Game
