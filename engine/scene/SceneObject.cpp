/*
 * Carries a scene object from creation to destruction. A new object goes into the table of
 * SceneContents, which owns it. Activation works in two stages: UpdateActiveFlags settles the
 * flags of a whole tree and stacks the affected components, and only then does RunActivationSteps
 * call into them. Those steps may create, switch or destroy objects again, so destroyed objects
 * and components move into Remains instead of being freed while their methods may still run.
 */
#include "engine/scene/SceneObject.h"

#include <algorithm>

#include "engine/scene/Layers.h"
#include "engine/scene/SceneContents.h"

namespace Tavo::inline Engine {
namespace {

/// The components whose objects have just changed state. Nested activations stack their own on top, so a warm pool
/// activates without allocating.
std::vector<Component*> changedComponents;

}  // namespace

SceneObject::SceneObject(std::string name, Transform* parent, bool isInScene)
    : _name(std::move(name)), _isInScene(isInScene) {
    _owner = this;
    _components.push_back(std::make_unique<Transform>());
    _transform = static_cast<Transform*>(_components[0].get());
    _transform->_owner = this;
    // Link asks the owner whether it is a template, so `_owner` and `_isInScene` must be set by
    // now.
    _transform->Link(parent);
}

SceneObject::~SceneObject() = default;

// The table must own the object before any step runs, because DestroyNow takes it out of there by
// its identity. The active flag starts false, so this first refresh is what switches a new scene
// object on.
Ref<SceneObject> SceneObject::Own(SceneObject* object) {
    TypeOf<SceneObject>();
    TypeOf<Transform>();
    SceneContents::Get().Objects[object->Identity()].reset(object);
    object->RefreshActivation();
    return object;
}

Ref<SceneObject> SceneObject::Create(std::string name, Ref<Transform> parent) {
    return Own(new SceneObject(std::move(name), parent.Get(), !parent || parent->_owner->_isInScene));
}

Ref<SceneObject> SceneObject::CreateOutsideScene(std::string name) {
    return Own(new SceneObject(std::move(name), nullptr, false));
}

void SceneObject::SetLayer(int layer) {
    if (layer < 0 || layer >= Layers::Count) throw OutOfRangeError("A layer is a number from 0 to 31.");
    if (std::exchange(_layer, layer) == layer) return;
    // Only this object's components hear of it; children keep their own layer.
    for (const auto& component : _components) component->OnLayerChanged();
}

// The mark goes to whichever object is the root at this moment; a child's own flag stays unset.
void SceneObject::KeepAcrossScenes() { _transform->Root()->_owner->_isKept = true; }

void SceneObject::SetActive(bool active) {
    // The flags below are always up to date, so the same state again changes none of them.
    if (active == _isActiveSelf) return;
    _isActiveSelf = active;
    // Counted before the steps run, so that inside them an older search result no longer passes
    // for current.
    Relayout();
    RefreshActivation();
}

Ref<Component> SceneObject::AddComponent(const Type& type) {
    if (!type.IsA(TypeOf<Component>())) throw ArgumentError(type.Name() + " is not a component.");
    if (_isDying) throw InvalidOperationError(HierarchyPath() + " is being destroyed.");
    // An object has one transform: asking for a type that the present one already is returns it
    // unchanged.
    if (type.IsInstance(_transform)) return _transform;

    std::unique_ptr<Component> owned(static_cast<Component*>(type.CreateObject().release()));
    Component& component = *owned;
    component._owner = this;
    component._steps = static_cast<unsigned char>(type.Traits());
    if (type.IsA(TypeOf<Transform>()))
        ReplaceTransform(std::move(owned));
    else
        _components.push_back(std::move(owned));
    Relayout();

    // Taken before the steps, since one of them may destroy the component; the caller then gets a
    // null handle.
    const Ref<Component> handle = &component;
    if (_isActiveInHierarchy) {
        component.EnsureCreated();
        component.SyncRunning();
    }
    return handle;
}

// Puts a transform of another kind into slot 0. Handles follow the identity, children are pointed
// at their new parent, and the sibling list keeps its order. The root of a template is in no list,
// so the replace finds nothing there.
void SceneObject::ReplaceTransform(std::unique_ptr<Component> transform) {
    Transform& old = *_transform;
    old.TearDown();
    _transform = static_cast<Transform*>(transform.get());
    _transform->TakeIdentityOf(old);
    _transform->_localPosition = old._localPosition;
    _transform->_localRotation = old._localRotation;
    _transform->_localScale = old._localScale;
    _transform->_watchers = std::move(old._watchers);
    _transform->_parent = old._parent;
    _transform->_children = std::move(old._children);
    for (Transform* child : _transform->_children) child->_parent = _transform;
    std::ranges::replace(old._parent ? old._parent->_children : SceneContents::Get().Roots, &old, _transform);
    SceneContents::Get().Remains.push_back(std::exchange(_components[0], std::move(transform)));
    _transform->Refresh();
    _transform->OnParentChanged(true);
}

void SceneObject::EnterScene(std::span<const Ref<SceneObject>> roots, Ref<Transform> parent) {
    if (parent && parent->_owner->IsTemplate()) throw InvalidOperationError("Nothing can be spawned under a template.");
    // All roots are checked before the first one changes, so a refused root leaves the others
    // untouched.
    for (const Ref<SceneObject>& root : roots)
        if (root->_isInScene || root->ParentObject())
            throw ArgumentError(root->_name + " is no root outside the scene.");

    const std::size_t first = changedComponents.size();
    for (const Ref<SceneObject>& root : roots) {
        // Must come before Link, which lists a parentless transform in Roots only if its object is
        // in the scene.
        root->MarkInScene();
        root->_transform->Link(parent.Get());
        root->_transform->OnParentChanged(false);
        root->UpdateActiveFlags();
    }
    // One run for all the roots, so that the enable steps of the first find the last already
    // created.
    RunActivationSteps(first);
}

void SceneObject::MarkInScene() {
    _isInScene = true;
    for (Transform* child : _transform->_children) child->_owner->MarkInScene();
}

void SceneObject::RefreshActivation() {
    const std::size_t first = changedComponents.size();
    UpdateActiveFlags();
    RunActivationSteps(first);
}

void SceneObject::UpdateActiveFlags() {
    const SceneObject* parent = ParentObject();
    const bool isActive = _isActiveSelf && _isInScene && !_isDying && (!parent || parent->_isActiveInHierarchy);
    // Descendants depend on this object only through this flag, so an unchanged one ends the walk.
    // Switching off a parent whose child is itself off stacks the parent's components and skips
    // that child's subtree.
    if (isActive == std::exchange(_isActiveInHierarchy, isActive)) return;
    for (const auto& component : _components) changedComponents.push_back(component.get());
    for (Transform* child : _transform->_children) child->_owner->UpdateActiveFlags();
}

void SceneObject::RunActivationSteps(std::size_t first) {
    // Any step may change any object again, so each component goes by the flags as it finds them.
    const std::size_t last = changedComponents.size();
    // Goes by index, since nested activations push onto the same vector and may move it. They cut
    // it back to where they began, so this run's entries survive. With 3 entries stacked before
    // and 2 new ones, it covers indices 3 and 4, then shrinks the vector to 3.
    for (std::size_t i = first; i < last; ++i) {
        Component& component = *changedComponents[i];
        component._owner->_isActiveInHierarchy ? component.EnsureCreated() : component.OnObjectDeactivated();
    }
    for (std::size_t i = first; i < last; ++i) changedComponents[i]->SyncRunning();
    changedComponents.resize(first);
}

void SceneObject::DestroyComponent(Component& component) {
    if (&component == _transform) throw InvalidOperationError("A transform goes only with its object.");
    if (component._isDoomed) return;
    component.TearDown();
    component.ExpireHandles();
    // Looked up after the teardown, whose steps may add or remove components and so shift the
    // position.
    const auto at = std::ranges::find(_components, &component, &std::unique_ptr<Component>::get);
    SceneContents::Get().Remains.push_back(std::move(*at));
    _components.erase(at);
    Relayout();
}

void SceneObject::DestroyNow() {
    // A teardown step may destroy the object again; that second call ends here. The flag also
    // makes UpdateActiveFlags answer false, so the refresh deactivates the whole tree before the
    // teardown.
    if (std::exchange(_isDying, true)) return;
    RefreshActivation();
    for (const Ref<Component>& component : GetComponents<Component>())
        if (component) component->TearDown();

    // Teardown steps may bring new children, and a child may be the one whose teardown is destroying this object.
    while (!_transform->_children.empty()) {
        for (const Ref<Transform>& child : _transform->Children()) {
            if (!child || child->_parent != _transform) continue;
            // A dying child has its own DestroyNow running further up the stack. It is only
            // unlinked here; left in the list, it would keep this loop going forever.
            child->_owner->_isDying ? child->Unlink() : child->_owner->DestroyNow();
        }
    }

    _transform->Unlink();
    for (const auto& component : _components) component->ExpireHandles();
    ExpireHandles();
    SceneContents& scene = SceneContents::Get();
    // Extracting hands over ownership without deleting, so `this` stays valid while the call
    // returns.
    scene.Remains.push_back(std::move(scene.Objects.extract(Identity()).mapped()));
}

void SceneObject::Describe(TypeBuilder<SceneObject>& type) {
    type.Base<SceneNode>()
        .StoredProperty("Name", &SceneObject::Name, &SceneObject::SetName)
        .StoredProperty("Tag", &SceneObject::Tag, &SceneObject::SetTag)
        .StoredProperty("Layer", &SceneObject::Layer, &SceneObject::SetLayer)
        .StoredProperty("Active", &SceneObject::ActiveSelf, &SceneObject::SetActive)
        .Method("SetActive", &SceneObject::SetActive);
}

void Destroy(Ref<SceneNode> node) {
    if (node) SceneContents::Get().Doomed.push_back(node);
}

// A transform is a component too, so passing one ends in the error of DestroyComponent; pass its
// object instead.
void DestroyImmediate(Ref<SceneNode> node) {
    if (const auto component = node.As<Component>())
        component->GetSceneObject()->DestroyComponent(*component);
    else if (node)
        node->GetSceneObject()->DestroyNow();
}

}  // namespace Tavo::inline Engine
