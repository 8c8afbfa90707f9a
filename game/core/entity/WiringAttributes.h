#pragma once

// What a Describe puts on a member to have it filled from the entity's own hierarchy:
//
//     .Field("Stack", &Train::Stack, GetComponentInChildrenAttribute{})

#include <string>

#include "engine/scene/Transform.h"
#include "game/core/entity/EntityPropertyAttribute.h"

namespace Tavo::Game {

/// Finds an object by name, and gives a single member that object or its component. With no such object, the member
/// keeps its value.
class FindByNameAttribute : public SetValueEntityPropertyAttribute {
public:
    std::string Name;

    explicit FindByNameAttribute(std::string name) : Name(std::move(name)) {}

private:
    void SetValue(EntityBase& entity, bool isCollectMember, const Type& valueType,
                  const Setter& setValueAction) const final;
    virtual Ref<Transform> FindBelow(Ref<Transform> root) const = 0;
};

/// A direct child, or a path of names joined by "/".
class FindAttribute : public FindByNameAttribute {
public:
    using FindByNameAttribute::FindByNameAttribute;

private:
    Ref<Transform> FindBelow(Ref<Transform> root) const override;
};

/// The entity's own object, or the first descendant, of exactly that name.
class FindInAllChildAttribute : public FindByNameAttribute {
public:
    bool IncludeInactive;

    explicit FindInAllChildAttribute(std::string name, bool includeInactive = false)
        : FindByNameAttribute(std::move(name)), IncludeInactive(includeInactive) {}

private:
    Ref<Transform> FindBelow(Ref<Transform> root) const override;
};

/// The entity's own object, or the first active descendant, whose name contains the text.
class FindInAllChildFuzzyAttribute : public FindByNameAttribute {
public:
    using FindByNameAttribute::FindByNameAttribute;

private:
    Ref<Transform> FindBelow(Ref<Transform> root) const override;
};

/// Searches for components of the member's class: a list gets them all, and a single member the first. With none, an
/// authored value is overwritten with null.
class ComponentSearchAttribute : public SetValueEntityPropertyAttribute {
public:
    bool IncludeInactive;

    explicit ComponentSearchAttribute(bool includeInactive = false) : IncludeInactive(includeInactive) {}

private:
    void SetValue(EntityBase& entity, bool isCollectMember, const Type& valueType,
                  const Setter& setValueAction) const final;
    virtual List<Ref<Component>> Search(const Component& from, const Type& type) const = 0;
};

/// On the entity's own object.
class GetComponentAttribute : public ComponentSearchAttribute {
    List<Ref<Component>> Search(const Component& from, const Type& type) const override;
};

/// On its own object and its descendants, depth first.
class GetComponentInChildrenAttribute : public ComponentSearchAttribute {
public:
    using ComponentSearchAttribute::ComponentSearchAttribute;

private:
    List<Ref<Component>> Search(const Component& from, const Type& type) const override;
};

/// On its own object and its ancestors, nearest first.
class GetComponentInParentAttribute : public ComponentSearchAttribute {
public:
    using ComponentSearchAttribute::ComponentSearchAttribute;

private:
    List<Ref<Component>> Search(const Component& from, const Type& type) const override;
};

/// On its own object; failing that among its descendants; failing that among its active ancestors.
class GetComponentInAllAttribute : public ComponentSearchAttribute {
public:
    using ComponentSearchAttribute::ComponentSearchAttribute;

private:
    List<Ref<Component>> Search(const Component& from, const Type& type) const override;
};

/// The own object's component for a single member, added when it is missing.
class GetOrAddComponentAttribute : public SetValueEntityPropertyAttribute {
    void SetValue(EntityBase& entity, bool isCollectMember, const Type& valueType,
                  const Setter& setValueAction) const override;
};

/// A draw from `From` up to but not including `To`, for an int, a float, a Vector3 or a Color. A member of any other
/// type keeps its value.
class RandValueAttribute : public SetValueEntityPropertyAttribute {
public:
    Value From;
    Value To;

    RandValueAttribute(Value from, Value to) : From(std::move(from)), To(std::move(to)) {}

private:
    void SetValue(EntityBase& entity, bool isCollectMember, const Type& valueType,
                  const Setter& setValueAction) const override;
};

}  // namespace Tavo::Game
