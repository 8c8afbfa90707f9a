/*
 * Starts the items below it but skips itself, as `Init` would otherwise call itself without end.
 */
#include "game/kit/items/ItemTemplateSpawner.h"

namespace Tavo::Game {

void ItemTemplateSpawner::Init() {
    ItemBaseOf::Init();
    SubItems = GetComponentsInChildren<ItemBase>(true);
    for (const auto& item : SubItems)
        if (item != this) item->Init();
}

}  // namespace Tavo::Game
