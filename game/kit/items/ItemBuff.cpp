/*
 * Gives the entering player a timed buff: each effect adds the class named by `Type`, with the
 * three lists bundled as its arguments.
 */
#include "game/kit/items/ItemBuff.h"

#include "game/kit/buffs/PlayerBuff.h"

namespace Tavo::Game {

void ItemBuff::OnTargetEffect(Ref<Game::Player> target) {
    target->Buff->AddBuff(Type, Duration, {Args, Assets, Curves});
}

void ItemBuff::Describe(TypeBuilder<ItemBuff>& type) {
    // The attribute ties the type reference to `BuffBase`.
    type.Base<ItemBaseOf<Game::Player>>()
        .Field("Type", &ItemBuff::Type, Reflection::TypeReferenceAttribute(TypeOf<BuffBase>()))
        .Field("Duration", &ItemBuff::Duration)
        .Field("Args", &ItemBuff::Args)
        .Field("Assets", &ItemBuff::Assets)
        .Field("Curves", &ItemBuff::Curves);
}

}  // namespace Tavo::Game
