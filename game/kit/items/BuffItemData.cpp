/*
 * Registers a buff entry's authored fields with reflection; `Type` is left out because it is
 * derived from the template, not authored.
 */
#include "game/kit/items/BuffItemData.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/texture/Sprite.h"
#include "game/kit/items/ItemBase.h"

namespace Tavo::Game {

void BuffItemData::Describe(TypeBuilder<BuffItemData>& type) {
    type.Field("Template", &BuffItemData::Template)
        .Field("Icon", &BuffItemData::Icon)
        .Field("Description", &BuffItemData::Description);
}

}  // namespace Tavo::Game
