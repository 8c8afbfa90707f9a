#pragma once

#include <limits>

#include "game/kit/items/ItemBuff.h"

namespace Tavo::Game {

/// A buff offered for watching a rewarded video, on the buff page, which grants it. On the first level the human player
/// gets it at once, and nobody else gets it at all.
class ItemRvBuff : public ItemBuff {
public:
    float AutoDeActiveDuration = 5;  ///< Seconds from the player's leaving until the offer lapses.
    float AutoHideDuration = 1;      ///< And until its page closes.

    static void Describe(TypeBuilder<ItemRvBuff>& type);

protected:
    void OnTargetEffect(Ref<Game::Player> target) override;
    void OnTargetExit(Ref<Game::Player> target) override;

private:
    float _lastShowTime = -std::numeric_limits<float>::infinity();  ///< Real time; never, at first.
    float _showInterval = 1;
};

}  // namespace Tavo::Game
