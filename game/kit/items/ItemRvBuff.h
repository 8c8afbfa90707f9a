#pragma once

#include "game/kit/items/ItemBuff.h"

namespace Tavo::Game {

/// A buff that is offered for watching a rewarded video.
class ItemRvBuff : public ItemBuff {
public:
    float AutoDeActiveDuration = 5;  ///< Seconds from the player's leaving until the offer lapses.
    float AutoHideDuration = 1;      ///< And until its page closes.

    static void Describe(TypeBuilder<ItemRvBuff>& type);
};

}  // namespace Tavo::Game
