#pragma once

#include <functional>

#include "engine/base/value/Value.h"

namespace Tavo::Game {

class EntityBase;

/// The moments of an entity's life at which members are wired. No step runs `Init`: an entity asks for that itself.
enum class EntityPropertyMode { Created = 0, Enable = 1, Disable = 2, Destroy = 3, Init = 100 };
TAVO_ENUM(EntityPropertyMode, Created, Enable, Disable, Destroy, Init)

/// On a described member of an entity, does something to that member at one moment of the entity's life.
class EntityPropertyAttribute : public Attribute {
public:
    EntityPropertyMode Mode = EntityPropertyMode::Created;

    /// `member` is a field or a property.
    virtual void Process(EntityBase& entity, const DataMember& member) const = 0;
};

/// The attribute for another moment than creation: `WiredAt(EntityPropertyMode::Enable, GetComponentAttribute{})`.
template <std::derived_from<EntityPropertyAttribute> T>
T WiredAt(EntityPropertyMode mode, T attribute) {
    attribute.Mode = mode;
    return attribute;
}

/// Fills the member with something that it looks up. A property without a setter is left as it is.
class SetValueEntityPropertyAttribute : public EntityPropertyAttribute {
public:
    void Process(EntityBase& entity, const DataMember& member) const override;

protected:
    using Setter = std::function<void(const Value&)>;

    /// Hands the value to `setValueAction`, or nothing to leave the member alone. For a member that is a list,
    /// `valueType` is that of its items; for a handle, the class that it refers to.
    virtual void SetValue(EntityBase& entity, bool isCollectMember, const Type& valueType,
                          const Setter& setValueAction) const = 0;
};

/// Marks a member of a composite entity that holds something from the game pool, to be given back on disabling.
class SubPoolInstanceAttribute : public Attribute {};

}  // namespace Tavo::Game
