#pragma once

#include "game/kit/items/values/ItemChangeValue.h"

namespace Tavo::Game {

enum class ItemChangePropertyValueTargetMode {
    SpecifyTarget = 0,  ///< `ChangeTarget`.
    TriggerTarget = 1,  ///< The entity that touched the item, which must be of `ChangeTarget`'s class.
};
TAVO_ENUM(ItemChangePropertyValueTargetMode, SpecifyTarget, TriggerTarget)

/// Changes an int or float member, field or property, named by `Property`, of an entity. `ChangeTarget` is needed in
/// both modes, as its class is where the member is looked for.
class ItemChangePropertyValue : public ItemChangeValue<EntityBase> {
public:
    ItemChangePropertyValueTargetMode Mode = ItemChangePropertyValueTargetMode::SpecifyTarget;
    Ref<EntityBase> ChangeTarget;
    std::string Property;
    bool DeSpawnTrigger = true;  ///< Returns the touching entity to the game pool, in both modes.

    const Engine::FieldInfo* FieldInfo = nullptr;
    const Engine::PropertyInfo* PropertyInfo = nullptr;

    void Init() override;

    using ItemChangeValue::GetValue;
    /// 0 when there is no such member.
    float GetValue(Ref<EntityBase> target) override;
    /// An item written to refreshes at the end of the frame.
    void SetValue(Ref<EntityBase> target, float value) override;

    /// For authors: the int and float members of `ChangeTarget`'s class.
    List<DropdownItem> GetPropertyList() const;

    static void Describe(TypeBuilder<ItemChangePropertyValue>& type);

private:
    Ref<EntityBase> Changed(Ref<EntityBase> target) const;
};

}  // namespace Tavo::Game
