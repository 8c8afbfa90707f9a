/*
 * Turns an effect into a phase change: a win or a loss is asked of the player, and any other phase
 * is entered through the app with `Args` converted to values.
 */
#include "game/kit/items/ItemChangeGamePhase.h"

#include "game/core/app/AppManager.h"

namespace Tavo::Game {

void ItemChangeGamePhase::OnTargetEffect(Ref<Game::Player> target) {
    // The effect has been counted by now, so a computer-steered player can still use the item up.
    if (target->IsAI()) return;
    if (GamePhase == GamePhaseType::Lose)
        target->Lose();
    else if (GamePhase == GamePhaseType::Win)
        target->Win();
    else
        App()->Enter(GamePhase, List<Value>(Args.begin(), Args.end()).Span());
}

void ItemChangeGamePhase::Describe(TypeBuilder<ItemChangeGamePhase>& type) {
    type.Base<ItemBaseOf<Game::Player>>()
        .Field("GamePhase", &ItemChangeGamePhase::GamePhase)
        .Field("Args", &ItemChangeGamePhase::Args);
}

}  // namespace Tavo::Game
