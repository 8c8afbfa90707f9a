#pragma once

#include <span>
#include <vector>

#include "engine/scene/Component.h"

namespace Tavo::inline Engine {

/// The components that are due for one step, in the order in which they joined. Private to engine/scene.
///
/// Components may join and leave while it runs. Those that join wait for the next run, except for `OnStarted`, which
/// runs until none is left.
class StepList {
public:
    static std::span<StepList> All();
    static StepList& Of(ComponentStep step) { return All()[static_cast<int>(step)]; }

    void Add(Component& component);
    void Remove(Component& component);
    void Run();

private:
    StepList(ComponentStep step, void (Component::*call)()) : _step(step), _call(call) {}

    int& SlotOf(Component& component) const { return component._stepSlots[static_cast<int>(_step)]; }
    void CloseGaps();

    ComponentStep _step;
    void (Component::*_call)();
    std::vector<Component*> _components;
    std::size_t _gaps = 0;
    bool _isRunning = false;
};

}  // namespace Tavo::inline Engine
