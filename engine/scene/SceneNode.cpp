/*
 * Lets objects and components alike reach their owning object: its name, path, layer and
 * transform, the components around it, and the scripts that take messages. A search for one
 * component runs through `Search`, which shows components to a visitor until one is accepted; a
 * search for many filters the full list by type. Access through `Owner` throws when there is no
 * owner, while `GetSceneObject` and `GetTransform` give null.
 */
#include "engine/scene/SceneNode.h"

#include <fmt/format.h>

#include "engine/base/Logger.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Script.h"

namespace Tavo::inline Engine {

SceneObject& SceneNode::Owner() const {
    if (!_owner) ThrowNullReference();
    return *_owner;
}

Ref<SceneObject> SceneNode::GetSceneObject() const { return _owner; }

Ref<Transform> SceneNode::GetTransform() const { return _owner ? _owner->_transform : nullptr; }

Transform& SceneNode::OwnTransform() const { return *Owner()._transform; }

int SceneNode::OwnLayer() const { return Owner()._layer; }

const std::string& SceneNode::Name() const { return Owner()._name; }

// Builds the path from the root down by recursion: C under B under A gives "A/B/C".
std::string SceneNode::HierarchyPath() const {
    const SceneObject* parent = Owner().ParentObject();
    return parent ? parent->HierarchyPath() + '/' + Name() : Name();
}

// Checks the owner first, since `Name` would throw without one; the name is then left empty.
std::string SceneNode::ToString() const { return fmt::format("{} ({})", _owner ? Name() : "", GetType().Name()); }

// Must work for a node without an owner too, or reporting one error would raise another.
void SceneNode::Report(const std::exception& error) const {
    Logger::Exception(error, fmt::format("{} ({})", _owner ? HierarchyPath() : "", GetType().Name()));
}

// Visits the object's own components first, whether it is active or not, then children depth first
// or ancestors from the nearest up. True means that a visitor ended the search.
bool SceneNode::Search(Scope scope, bool includeInactive, Visitor visit, void* context) const {
    const SceneObject& object = Owner();
    for (const auto& component : object._components)
        if (visit(*component, context)) return true;

    if (scope == Scope::Children) {
        // An inactive child is skipped with its whole subtree, even where objects below it are
        // active themselves.
        for (const Transform* child : object._transform->_children)
            if ((includeInactive || child->_owner->_isActiveSelf) &&
                child->Search(scope, includeInactive, visit, context))
                return true;
    } else if (scope == Scope::Parents) {
        // An inactive ancestor is passed over, but the walk goes on above it. Each is searched
        // with `Scope::Self`, where the `true` has no effect.
        for (const SceneObject* above = object.ParentObject(); above; above = above->ParentObject())
            if ((includeInactive || above->_isActiveSelf) && above->Search(Scope::Self, true, visit, context))
                return true;
    }
    return false;
}

Ref<Component> SceneNode::FindOne(const Type& type, Scope scope, bool includeInactive) const {
    // Carries the wanted type in and the match out through the visitor's single context pointer.
    // Without a match the second half stays null, so the result of `Search` is not needed.
    std::pair<const Type*, Component*> search(&type, nullptr);
    const Visitor take = [](Object& component, void* context) {
        auto& [wanted, found] = *static_cast<decltype(search)*>(context);
        if (wanted->IsInstance(&component)) found = static_cast<Component*>(&component);
        return found != nullptr;
    };
    Search(scope, includeInactive, take, &search);
    return search.second;
}

List<Ref<Component>> SceneNode::FindAll(const Type& type, Scope scope, bool includeInactive) const {
    auto components = FindAll<Component>(scope, includeInactive);
    components.RemoveAll([&](const Ref<Component>& component) { return !type.IsInstance(component.Get()); });
    return components;
}

// Passes true, though for its own object the search does not look at activity anyway.
Ref<Component> SceneNode::GetComponent(const Type& type) const { return FindOne(type, Scope::Self, true); }

Ref<Component> SceneNode::GetComponentInChildren(const Type& type, bool includeInactive) const {
    return FindOne(type, Scope::Children, includeInactive);
}

Ref<Component> SceneNode::GetComponentInParent(const Type& type, bool includeInactive) const {
    return FindOne(type, Scope::Parents, includeInactive);
}

List<Ref<Component>> SceneNode::GetComponents(const Type& type) const { return FindAll(type, Scope::Self, true); }

List<Ref<Component>> SceneNode::GetComponentsInChildren(const Type& type, bool includeInactive) const {
    return FindAll(type, Scope::Children, includeInactive);
}

List<Ref<Component>> SceneNode::GetComponentsInParent(const Type& type, bool includeInactive) const {
    return FindAll(type, Scope::Parents, includeInactive);
}

// Calls the method on each of the object's scripts that has it, and tells whether there was one.
// Only the object's activity counts; a disabled script is called too.
bool SceneNode::SendMessage(std::string_view method, const Value& argument) const {
    bool isReceived = false;
    for (const Ref<Script>& script : GetComponents<Script>()) {
        // An earlier handler may have destroyed this script, which leaves its reference null.
        const MethodInfo* handler = script ? script->GetType().FindMethod(method) : nullptr;
        // Asked again for each script, as a handler may deactivate the object. The handler test
        // comes first, so `Owner` is not asked on behalf of a script that is gone.
        if (!handler || !Owner().ActiveInHierarchy()) continue;
        // Set before the call, so a handler that fails still counts as having received the
        // message.
        isReceived = true;
        // A handler without parameters gets an empty span, and the argument is dropped.
        script->Guarded([&] { handler->Invoke(*script, {&argument, handler->Parameters().empty() ? 0u : 1u}); });
    }
    return isReceived;
}

void SceneNode::Describe(TypeBuilder<SceneNode>&) {}

}  // namespace Tavo::inline Engine
