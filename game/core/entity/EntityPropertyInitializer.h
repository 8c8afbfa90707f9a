#pragma once

#include "framework/runtime/reflection/TypeReference.h"
#include "game/core/entity/EntityBase.h"

namespace Tavo::Game {

class EntityProperty;

/// At each level start, sets one field on the entities of one class at and below it: the first value goes to the first
/// entity, active or not, and so on until either runs out.
class EntityPropertyInitializer : public EntityBase {
public:
    Reflection::TypeReference Type;
    /// The name of the field. Nothing is set when the class has none of that name.
    std::string Property;
    /// The name of a bool field, if entities for which that is false are to be passed over.
    std::string FilterProperty;
    List<Shared<EntityProperty>> PropertyList;

    // What the last `Init` found.
    List<Ref<EntityBase>> EntityList;
    const Engine::FieldInfo* FieldInfo = nullptr;

    /// An item that is changed refreshes itself in the next frame.
    void Init();

    // For authoring.
    /// Appends a value of the same kind as the first.
    void AddRow();
    bool CheckShowAddRow() const { return !PropertyList.IsEmpty(); }
    List<DropdownItem> GetItemInitableProperties() const;
    List<DropdownItem> GetItemFilterProperties() const;

    static void Describe(TypeBuilder<EntityPropertyInitializer>& type);
};

}  // namespace Tavo::Game
