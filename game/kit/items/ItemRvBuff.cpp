#include "game/kit/items/ItemRvBuff.h"

namespace Tavo::Game {

void ItemRvBuff::Describe(TypeBuilder<ItemRvBuff>& type) {
    type.Base<ItemBuff>()
        .Field("AutoDeActiveDuration", &ItemRvBuff::AutoDeActiveDuration)
        .Field("AutoHideDuration", &ItemRvBuff::AutoHideDuration);
}

}  // namespace Tavo::Game
