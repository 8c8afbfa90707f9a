#pragma once

#include "game/ui/pages/UIPageOf.h"

namespace Tavo::inline Engine {
class Image;
class RichText;
}  // namespace Tavo::inline Engine

namespace Tavo::Game {

class ItemRvBuff;
class Player;

/// Offers a rewarded-video item's buff for watching a video: it shows the buff's icon and description, as the general
/// settings list them. Whatever way the video ends, the page closes.
class UIRvBuff : public UIPageOf<UIRvBuff> {
public:
    Ref<Image> Icon;
    Ref<RichText> Description;  ///< Optional.
    Ref<ItemRvBuff> Item;

    /// The first argument is the item. Another argument leaves the page without icon or description.
    void Show(Arguments args) override;
    /// Without an item it closes the page at once.
    void ShowRewardedVideo();
    /// Gives the buff to the player who touched the item, closes the page and takes the item out of the level.
    void UseBuff();

    static void Describe(TypeBuilder<UIRvBuff>& type);

private:
    // The item forgets its target when the player leaves it, which watching a video gives time for.
    Ref<Game::Player> _player;
};

}  // namespace Tavo::Game
