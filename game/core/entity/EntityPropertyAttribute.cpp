/*
 * Works out which class a wired member wants, then has the subclass look up a value and write it
 * through a callback.
 */
#include "game/core/entity/EntityPropertyAttribute.h"

#include "framework/extension/reflection/MemberInfoExtension.h"
#include "game/core/entity/EntityBase.h"

namespace Tavo::Game {

void SetValueEntityPropertyAttribute::Process(EntityBase& entity, const DataMember& member) const {
    const Type* valueType = &member.GetType();
    const bool isCollectMember = valueType->IsList();
    if (isCollectMember) valueType = valueType->ElementType();
    // Comes after the list step, so `List<Ref<ItemBase>>` goes first to `Ref<ItemBase>` and then
    // to `ItemBase`.
    if (valueType->IsHandle()) valueType = valueType->ElementType();

    SetValue(entity, isCollectMember, *valueType,
             [&](const Value& value) { Extension::MemberInfoExtension::SetValue(&member, &entity, value); });
}

}  // namespace Tavo::Game
