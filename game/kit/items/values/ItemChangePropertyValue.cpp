/*
 * Finds a member by name on the class of `ChangeTarget`, then reads and writes it through
 * reflection on the entity that `Mode` selects. The lookup is done once, at `Init`, so
 * `ChangeTarget` must be set by then, and a later change of `Property` needs another `Init`.
 */
#include "game/kit/items/values/ItemChangePropertyValue.h"

#include "engine/reflect/Members.h"
#include "framework/extension/reflection/ObjectExtension.h"
#include "framework/extension/scene/ScriptExtension.h"
#include "framework/runtime/pool/EntityPool.h"

namespace Tavo::Game {

namespace {

bool IsInt(const DataMember* member) { return member && member->GetType() == TypeOf<int>(); }

}  // namespace

void ItemChangePropertyValue::Init() {
    ItemChangeValue::Init();
    FieldInfo = ChangeTarget->GetType().FindField(Property);
    PropertyInfo = ChangeTarget->GetType().FindProperty(Property);
}

Ref<EntityBase> ItemChangePropertyValue::Changed(Ref<EntityBase> target) const {
    return Mode == ItemChangePropertyValueTargetMode::SpecifyTarget ? ChangeTarget : target;
}

float ItemChangePropertyValue::GetValue(Ref<EntityBase> target) {
    const Ref<EntityBase> changed = Changed(target);
    // A field wins over a property of the same name when reading, while `SetValue` writes to both.
    if (FieldInfo) return Extension::ObjectExtension::AsFloat(FieldInfo->Get(*changed));
    if (PropertyInfo) return Extension::ObjectExtension::AsFloat(PropertyInfo->Get(*changed));
    return 0;
}

void ItemChangePropertyValue::SetValue(Ref<EntityBase> target, float value) {
    const Ref<EntityBase> changed = Changed(target);
    for (const DataMember* member : std::initializer_list<const DataMember*>{FieldInfo, PropertyInfo})
        if (member) member->Set(*changed, IsInt(member) ? Engine::Value(RoundTo(value)) : Engine::Value(value));
    // Always the touching entity, even when another was changed. It goes back after the write,
    // since in `TriggerTarget` mode the write is to this same entity.
    if (DeSpawnTrigger) GamePool()->DeSpawn(target);
    // If the changed entity is itself an item, its shown text may depend on the member just
    // written, so it is refreshed.
    if (const auto item = changed.As<ItemBase>()) Extension::ExecuteEndOfFrame(item, {item, &ItemBase::Refresh});
}

List<DropdownItem> ItemChangePropertyValue::GetPropertyList() const {
    // Offers just the two types that `SetValue` tells apart.
    return GetFiledAndPropertyDropdownListByType(&ChangeTarget->GetType(), List{&TypeOf<int>(), &TypeOf<float>()});
}

void ItemChangePropertyValue::Describe(TypeBuilder<ItemChangePropertyValue>& type) {
    type.Base<ItemChangeValue<EntityBase>>()
        .Field("Mode", &ItemChangePropertyValue::Mode)
        .Field("ChangeTarget", &ItemChangePropertyValue::ChangeTarget)
        .Field("Property", &ItemChangePropertyValue::Property)
        .Field("DeSpawnTrigger", &ItemChangePropertyValue::DeSpawnTrigger);
}

}  // namespace Tavo::Game
