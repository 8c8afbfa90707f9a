/*
 * Takes a component through creation, enabling, start and teardown. Enabling, creation on an
 * inactive object and teardown meet in `SyncRunning`, which compares the state that the flags ask
 * for with `_isRunning` and runs the one step that is due. While running, the component sits in
 * the step lists that the frame calls.
 */
#include "engine/scene/Component.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "engine/scene/frame/StepList.h"

namespace Tavo::inline Engine {

void Component::SetEnabled(bool enabled) {
    _isEnabled = enabled;
    SyncRunning();
}

void Component::EnsureCreated() {
    if (_life != Life::Constructed || Owner().IsTemplate()) return;
    const bool isEarly = !_owner->ActiveInHierarchy();
    _life = Life::Creating;
    Guarded([this] { OnCreated(); });
    // `OnCreated` may have torn the component down, and that state must stay.
    if (_life == Life::Creating) _life = Life::Created;
    // If the step activated its own object, that activation has passed this component over.
    if (isEarly) SyncRunning();
}

void Component::SyncRunning() {
    const bool shouldRun = _isEnabled && !_isDoomed && _life == Life::Created && _owner->ActiveInHierarchy();
    // `_isRunning` changes before the step runs, so a step that flips the state again is compared
    // with the new value, and its opposite step runs inside it.
    if (shouldRun == std::exchange(_isRunning, shouldRun)) return;
    if (shouldRun) {
        // Joins before `OnEnabled`: if that step disables the component, the removal finds the
        // entries. The other way round they would be added after it.
        JoinStepLists();
        Guarded([this] { OnEnabled(); });
    } else {
        if (_steps != 0)
            for (StepList& list : StepList::All()) list.Remove(*this);
        Guarded([this] { OnDisabled(); });
    }
}

void Component::JoinStepLists() {
    if (_steps == 0) return;
    // Until `Start` has run, this is the only list it joins, so even a component with `OnFrame`
    // alone passes through here first.
    if (!_isStarted) return StepList::Of(ComponentStep::Started).Add(*this);
    // Bits follow the order of ComponentStep: Frame is 1 << 2 = 4 and LateFrame 8, so 12 joins
    // both.
    for (const auto step : {ComponentStep::PhysicsStep, ComponentStep::Frame, ComponentStep::LateFrame})
        if (_steps & (1 << static_cast<int>(step))) StepList::Of(step).Add(*this);
}

void Component::Start() {
    StepList::Of(ComponentStep::Started).Remove(*this);
    // Set before joining, or the component would land in the Started list again.
    _isStarted = true;
    JoinStepLists();
    OnStarted();
}

void Component::TearDown() {
    if (std::exchange(_isDoomed, true)) return;
    OnObjectDeactivated();
    // `_isDoomed` now rules out running, so `OnDisabled` comes here, before `OnTeardown`, if the
    // component was running.
    SyncRunning();
    if (std::exchange(_life, Life::TornDown) != Life::Constructed) Guarded([this] { OnTeardown(); });
    OnObjectDeactivated();
    WatchTransform(false);
}

void Component::WatchTransform(bool watch) {
    if (watch && _isDoomed) return;
    if (watch == std::exchange(_watchesTransform, watch)) return;
    Transform& transform = *Owner()._transform;
    auto& watchers = transform._watchers;
    if (!watch) {
        watchers.erase(std::ranges::find(watchers, this));
        return;
    }
    // Before the first watcher that the object holds after this one.
    const auto& components = _owner->_components;
    const auto rank = [&](const Component* component) {
        return std::ranges::find(components, component, &std::unique_ptr<Component>::get) - components.begin();
    };
    const auto mine = rank(this);
    // Keeps watchers in the order of the object's components: with ranks 0 and 3 present, rank 2
    // goes in before 3.
    watchers.insert(std::ranges::find_if(watchers, [&](const Component* other) { return rank(other) > mine; }), this);
    transform.Refresh();
}

void Component::Describe(TypeBuilder<Component>& type) {
    type.Base<SceneNode>().StoredProperty("Enabled", &Component::Enabled, &Component::SetEnabled);
}

}  // namespace Tavo::inline Engine
