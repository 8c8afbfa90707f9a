#pragma once

#include "game/core/app/GamePhaseType.h"
#include "game/kit/items/ItemBaseOf.h"

namespace Tavo::Game {

/// Changes the game's phase when the human player enters. Winning and losing go through the player.
class ItemChangeGamePhase : public ItemBaseOf<Player> {
public:
    GamePhaseType GamePhase{};
    /// For any other phase.
    List<std::string> Args;

    static void Describe(TypeBuilder<ItemChangeGamePhase>& type);

protected:
    void OnTargetEffect(Ref<Game::Player> target) override;
};

}  // namespace Tavo::Game
