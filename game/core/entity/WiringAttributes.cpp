/*
 * Looks up values for marked members when `SetValueEntityPropertyAttribute::Process` calls
 * `SetValue` with the member's bare class. The attributes that go by name differ only in
 * `FindBelow`, and those that search for components only in `Search`; their shared bases decide
 * what reaches the member. Adding a component and drawing a random value have no such second step
 * and hand over their result directly.
 */
#include "game/core/entity/WiringAttributes.h"

#include "framework/extension/reflection/ObjectExtension.h"
#include "framework/extension/scene/SceneObjectExtension.h"
#include "framework/extension/scene/TransformExtension.h"
#include "framework/runtime/util/RandUtil.h"
#include "game/core/entity/EntityBase.h"

namespace Tavo::Game {

void FindByNameAttribute::SetValue(EntityBase& entity, bool, const Type& valueType,
                                   const Setter& setValueAction) const {
    const Ref<Transform> found = FindBelow(entity.GetTransform());
    if (!found) return;
    // A scene object is not a component, so it is handed over itself and not asked for through
    // `GetComponent`.
    if (valueType == TypeOf<SceneObject>())
        setValueAction(found->GetSceneObject());
    else
        setValueAction(found->GetComponent(valueType));
}

Ref<Transform> FindAttribute::FindBelow(Ref<Transform> root) const { return root->Find(Name); }

Ref<Transform> FindInAllChildAttribute::FindBelow(Ref<Transform> root) const {
    return Extension::FindInAllChild(root, Name, IncludeInactive);
}

Ref<Transform> FindInAllChildFuzzyAttribute::FindBelow(Ref<Transform> root) const {
    return Extension::FindInAllChildFuzzy(root, Name);
}

void ComponentSearchAttribute::SetValue(EntityBase& entity, bool isCollectMember, const Type& valueType,
                                        const Setter& setValueAction) const {
    const List<Ref<Component>> found = Search(entity, valueType);
    // With nothing found, a list member gets an empty list where a single one gets null.
    if (isCollectMember)
        setValueAction(found);
    else
        setValueAction(found.IsEmpty() ? nullptr : found.Front());
}

List<Ref<Component>> GetComponentAttribute::Search(const Component& from, const Type& type) const {
    return from.GetComponents(type);
}

List<Ref<Component>> GetComponentInChildrenAttribute::Search(const Component& from, const Type& type) const {
    return from.GetComponentsInChildren(type, IncludeInactive);
}

List<Ref<Component>> GetComponentInParentAttribute::Search(const Component& from, const Type& type) const {
    return from.GetComponentsInParent(type, IncludeInactive);
}

// Each wider search runs only if the one before found nothing, so results of different steps are
// not mixed.
List<Ref<Component>> GetComponentInAllAttribute::Search(const Component& from, const Type& type) const {
    List<Ref<Component>> found = from.GetComponents(type);
    if (found.IsEmpty()) found = from.GetComponentsInChildren(type, IncludeInactive);
    // `IncludeInactive` is not passed on here; it widens only the search among descendants.
    if (found.IsEmpty()) found = from.GetComponentsInParent(type);
    return found;
}

void GetOrAddComponentAttribute::SetValue(EntityBase& entity, bool, const Type& valueType,
                                          const Setter& setValueAction) const {
    setValueAction(Extension::GetOrAddComponent(&entity, valueType));
}

// The bounds are cast to the member's type at each draw, so they need not be authored in it. For
// an int, bounds of 1 and 4 give 1, 2 or 3.
void RandValueAttribute::SetValue(EntityBase&, bool, const Type& valueType, const Setter& setValueAction) const {
    using Extension::ObjectExtension::CastType;
    if (valueType == TypeOf<int>())
        setValueAction(Util::RandInt(CastType<int>(From), CastType<int>(To)));
    else if (valueType == TypeOf<float>())
        setValueAction(Util::RandFloat(CastType<float>(From), CastType<float>(To)));
    else if (valueType == TypeOf<Vector3>())
        setValueAction(Util::RandVector3(CastType<Vector3>(From), CastType<Vector3>(To)));
    else if (valueType == TypeOf<Color>())
        setValueAction(Util::RandColor(CastType<Color>(From), CastType<Color>(To)));
}

}  // namespace Tavo::Game
