#pragma once

#include <array>
#include <type_traits>

#include "engine/scene/SceneNode.h"

namespace Tavo::inline Engine {

/// The steps that the frame calls from a list.
enum class ComponentStep { Started, PhysicsStep, Frame, LateFrame };

/// A piece of behaviour or data on a scene object. Make one with `SceneObject::AddComponent`.
///
/// The engine catches an error in any step, logs it and goes on. A step may spawn, deactivate or destroy anything,
/// its own object included. A step that a class does not override costs it nothing.
class Component : public SceneNode {
public:
    bool Enabled() const { return _isEnabled; }
    /// Runs `OnEnabled` or `OnDisabled` inside the call, if the object is active.
    void SetEnabled(bool enabled);
    /// Whether it is between `OnEnabled` and `OnDisabled`.
    bool IsActiveAndEnabled() const { return _isRunning; }

    /// Runs `OnCreated` now unless it has run, even on an inactive object; never on a template.
    void EnsureCreated();

    /// Once, when the object is first active, whether or not the component is enabled. The authored fields are set,
    /// and all of a tree's creation steps come before its enable steps.
    virtual void OnCreated() {}
    virtual void OnEnabled() {}
    /// Once, at the start of the first frame that finds it enabled.
    virtual void OnStarted() {}
    virtual void OnPhysicsStep() {}
    virtual void OnFrame() {}
    virtual void OnLateFrame() {}
    virtual void OnDisabled() {}
    /// When it is destroyed, after `OnDisabled`; only if it was created.
    virtual void OnTeardown() {}

    /// Both reach the created components of active objects, enabled or not.
    virtual void OnApplicationPause([[maybe_unused]] bool isPaused) {}
    virtual void OnApplicationQuit() {}

    static void Describe(TypeBuilder<Component>& type);

    /// One bit for each ComponentStep that T overrides. An override that is not public cannot be seen, and counts.
    template <class T>
    static constexpr unsigned TraitsOf() {
        return (requires { IsInherited(&T::OnStarted); } ? 0u : 1u) |
               (requires { IsInherited(&T::OnPhysicsStep); } ? 0u : 2u) |
               (requires { IsInherited(&T::OnFrame); } ? 0u : 4u) |
               (requires { IsInherited(&T::OnLateFrame); } ? 0u : 8u);
    }

protected:
    Component() = default;

    /// While on, `OnTransformMoved` is called when the object's world matrix goes stale, once until that is next read.
    /// Once torn down, a component no longer starts watching.
    void WatchTransform(bool watch);
    /// Called from inside the move, so it should only take note.
    virtual void OnTransformMoved() {}

private:
    friend class SceneObject;
    friend class StepList;
    friend class Transform;

    enum class Life : unsigned char { Constructed, Creating, Created, TornDown };

    static void IsInherited(void (Component::*)());

    virtual void OnObjectDeactivated() {}
    /// The object's layer became another.
    virtual void OnLayerChanged() {}
    /// Runs `OnEnabled` or `OnDisabled` if the flags ask for it.
    void SyncRunning();
    void Start();
    void JoinStepLists();
    void TearDown();

    std::array<int, 4> _stepSlots{-1, -1, -1, -1};
    unsigned char _steps = 0;
    Life _life = Life::Constructed;
    bool _isEnabled = true;
    bool _isRunning = false;
    bool _isStarted = false;
    bool _isDoomed = false;
    bool _watchesTransform = false;
};

}  // namespace Tavo::inline Engine
