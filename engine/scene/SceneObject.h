#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Transform.h"

namespace Tavo::inline Engine {

/// Bits that tell tools how to treat an object. The game does not read them.
enum class HideFlags { None = 0, HideInHierarchy = 1, NotEditable = 8, DontSave = 52, HideAndDontSave = 61 };
TAVO_ENUM(HideFlags, None, HideInHierarchy, NotEditable, DontSave, HideAndDontSave)

/// A named node of the scene that carries components.
class SceneObject final : public SceneNode {
public:
    /// A new, active object at its parent's origin. Under a template it is part of that template.
    static Ref<SceneObject> Create(std::string name = "New Object", Ref<Transform> parent = nullptr);
    /// The root of a tree outside the scene, whose steps do not run: a template, or an object that is still being
    /// put together for `EnterScene`.
    static Ref<SceneObject> CreateOutsideScene(std::string name);

    ~SceneObject() override;

    void SetName(std::string name) { _name = std::move(name); }
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    /// 0 to 31; see Layers for their names.
    int Layer() const { return _layer; }
    void SetLayer(int layer);
    Engine::HideFlags HideFlags() const { return _hideFlags; }
    void SetHideFlags(Engine::HideFlags flags) { _hideFlags = flags; }

    /// Spares the object's root when another scene is loaded.
    void KeepAcrossScenes();
    bool IsKeptAcrossScenes() const { return _isKept; }
    /// Whether it stands outside the scene.
    bool IsTemplate() const { return !_isInScene; }

    bool ActiveSelf() const { return _isActiveSelf; }
    /// Whether it is in the scene and active, and all of its ancestors are.
    bool ActiveInHierarchy() const { return _isActiveInHierarchy; }
    /// Inside the call, activating runs the tree's creation steps and then its enable steps; deactivating ends its
    /// routines and runs its disable steps.
    void SetActive(bool active);

    /// On an active object, the creation and enable steps run inside the call. Adding a kind of transform turns the
    /// object's transform into that kind, and handles to the old one lead to the new.
    template <class T>
    Ref<T> AddComponent() {
        return AddComponent(TypeOf<T>()).template As<T>();
    }
    Ref<Component> AddComponent(const Type& type);

    /// Brings trees that were put together outside the scene into it, under `parent` and with their local values.
    /// All of their creation steps run before any of their enable steps.
    static void EnterScene(std::span<const Ref<SceneObject>> roots, Ref<Transform> parent = nullptr);

    static void Describe(TypeBuilder<SceneObject>& type);

private:
    friend class Component;
    friend class SceneNode;
    friend class Transform;
    friend void DestroyImmediate(Ref<SceneNode> node);

    SceneObject(std::string name, Transform* parent, bool isInScene);
    static Ref<SceneObject> Own(SceneObject* object);

    SceneObject* ParentObject() const { return _transform->_parent ? _transform->_parent->_owner : nullptr; }
    void ReplaceTransform(std::unique_ptr<Component> transform);
    void MarkInScene();
    void RefreshActivation();
    void UpdateActiveFlags();
    static void RunActivationSteps(std::size_t first);
    void DestroyComponent(Component& component);
    void DestroyNow();

    std::string _name;
    std::string _tag;
    std::vector<std::unique_ptr<Component>> _components;  ///< The transform comes first.
    Transform* _transform = nullptr;
    int _layer = 0;
    Engine::HideFlags _hideFlags = Engine::HideFlags::None;
    bool _isActiveSelf = true;
    bool _isActiveInHierarchy = false;
    bool _isInScene;
    bool _isKept = false;
    bool _isDying = false;
};

/// Destroys an object with its descendants, or one component, at the end of the frame. Null is ignored.
void Destroy(Ref<SceneNode> node);
/// Runs the disable and teardown steps inside the call; afterwards every handle to it is null. Its memory stays until
/// the frame's end, so a method may destroy its own object and return.
void DestroyImmediate(Ref<SceneNode> node);

}  // namespace Tavo::inline Engine
