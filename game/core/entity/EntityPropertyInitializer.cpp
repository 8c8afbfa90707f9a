/*
 * Hands out authored values to entities in the order in which they are found. `Init` gathers the
 * entities afresh, looks the field up once and writes value i to entity i, while the dropdown
 * methods offer the names that can be picked. `Level::InitItem` runs `Init` after that of the
 * items, and refreshes them afterwards.
 */
#include "game/core/entity/EntityPropertyInitializer.h"

#include "framework/extension/reflection/ObjectExtension.h"
#include "framework/extension/scene/ScriptExtension.h"
#include "game/core/entity/EntityProperty.h"
#include "game/kit/items/ItemBase.h"

namespace Tavo::Game {

namespace ObjectExtension = Extension::ObjectExtension;

void EntityPropertyInitializer::Init() {
    if (!Type.Type()) throw ArgumentError("There is no entity class \"" + Type.TypeName + "\".");

    EntityList.Clear();
    // Entities that the filter drops use up no value: with flags true, false, true, the second
    // value goes to the third entity.
    for (const Ref<Component>& component : GetComponentsInChildren(*Type.Type(), true))
        if (FilterProperty.empty() || ObjectExtension::GetField(component, FilterProperty).As<bool>())
            EntityList.Add(component.As<EntityBase>());

    FieldInfo = Type.Type()->FindField(Property);
    if (!FieldInfo) return;

    for (int i = 0; i < std::min(EntityList.Count(), PropertyList.Count()); ++i) {
        Value value = PropertyList[i]->GetValue();
        // Only an int field has its value cast; for other types it is written as it comes.
        if (FieldInfo->GetType() == TypeOf<int>()) value = ObjectExtension::CastType<int>(value);
        ObjectExtension::SetField(EntityList[i], Property, value);
        if (const auto item = EntityList[i].As<ItemBase>())
            Extension::ExecuteNextFrame(item, {item, &ItemBase::Refresh});
    }
}

void EntityPropertyInitializer::AddRow() {
    // Takes its class from the first entry, so the list must not be empty; `CheckShowAddRow` tells
    // when that holds.
    PropertyList.Add(PropertyList.Front()->GetType().Create().As<Shared<EntityProperty>>());
}

List<DropdownItem> EntityPropertyInitializer::GetItemInitableProperties() const {
    return GetFiledAndPropertyDropdownListByType(Type, List{&TypeOf<int>(), &TypeOf<float>()});
}

List<DropdownItem> EntityPropertyInitializer::GetItemFilterProperties() const {
    return GetFiledAndPropertyDropdownListByType(Type, List{&TypeOf<bool>()});
}

void EntityPropertyInitializer::Describe(TypeBuilder<EntityPropertyInitializer>& type) {
    type.Base<EntityBase>()
        .Field("Type", &EntityPropertyInitializer::Type, Reflection::TypeReferenceAttribute{TypeOf<EntityBase>()})
        .Field("Property", &EntityPropertyInitializer::Property)
        .Field("FilterProperty", &EntityPropertyInitializer::FilterProperty)
        .Field("PropertyList", &EntityPropertyInitializer::PropertyList);
}

}  // namespace Tavo::Game
