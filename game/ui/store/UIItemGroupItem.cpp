/*
 * Restyles the level's items after a selection, and repeats the base's ownership check because the
 * base's return would not stop this method.
 */
#include "game/ui/store/UIItemGroupItem.h"

#include "game/core/level/Level.h"

namespace Tavo::Game {

void UIItemGroupItem::Select() {
    if (!Data->IsBuy.Value()) return;
    UIStoreItemBase::Select();
    if (const Ref<Game::Level> level = CurrentLevel()) level->InitItemsRenderer();
}

}  // namespace Tavo::Game
