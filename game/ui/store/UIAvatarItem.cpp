#include "game/ui/store/UIAvatarItem.h"

#include "game/farm/train/Train.h"
#include "game/kit/player/Player.h"

namespace Tavo::Game {

void UIAvatarItem::Select() {
    // A look that is not owned is not worn, and the player is left where it is.
    if (!Data->IsBuy.Value()) return;
    UIStoreItemBase::Select();
    const Ref<Game::Player> player = Player();
    if (!player) return;
    // Starting the player again reloads the train from the level's record, so the record has to hold the load first.
    if (const Ref<Train> train = player->Train()) train->SaveStackList();
    player->Init();
}

}  // namespace Tavo::Game
