/*
 * Stops the player when the page opens and lets it move again when the page closes.
 */
#include "game/farm/pages/UIUpgrade.h"

#include "game/kit/player/Player.h"
#include "game/kit/player/PlayerMove.h"

namespace Tavo::Game {

void UIUpgrade::Show(Arguments args) {
    UIPage::Show(args);
    Player()->Move->DisableMove(true);
}

void UIUpgrade::Back() {
    UIPage::Back();
    Player()->Move->EnableMove();
}

}  // namespace Tavo::Game
