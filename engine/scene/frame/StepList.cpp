/*
 * Holds one list of components for each step and calls the step's method on them in order of
 * joining. Each component remembers its slot, so leaving needs no search. A slot that is left
 * becomes a null gap, which is closed up later, outside a run.
 */
#include "engine/scene/frame/StepList.h"

namespace Tavo::inline Engine {

std::span<StepList> StepList::All() {
    // Of indexes this array by the step's number, so the order must match ComponentStep.
    static StepList lists[] = {{ComponentStep::Started, &Component::Start},
                               {ComponentStep::PhysicsStep, &Component::OnPhysicsStep},
                               {ComponentStep::Frame, &Component::OnFrame},
                               {ComponentStep::LateFrame, &Component::OnLateFrame}};
    return lists;
}

void StepList::Add(Component& component) {
    // Closing gaps moves components to lower slots, which would make a run in progress skip some.
    // Otherwise it happens once more than half are gaps: 6 of 10, but not 5.
    if (!_isRunning && _gaps > _components.size() / 2) CloseGaps();
    SlotOf(component) = static_cast<int>(_components.size());
    _components.push_back(&component);
}

void StepList::Remove(Component& component) {
    const int slot = std::exchange(SlotOf(component), -1);
    if (slot < 0) return;
    _components[slot] = nullptr;
    ++_gaps;
}

void StepList::Run() {
    if (_gaps > 0) CloseGaps();
    _isRunning = true;
    const std::size_t count = _components.size();
    // Goes by index because a component that joins may make the vector reallocate.
    for (std::size_t i = 0; i < (_step == ComponentStep::Started ? _components.size() : count); ++i)
        if (Component* component = _components[i]) component->Guarded([&] { (component->*_call)(); });
    _isRunning = false;
}

void StepList::CloseGaps() {
    std::erase(_components, nullptr);
    for (int slot = 0; Component * component : _components) SlotOf(*component) = slot++;
    _gaps = 0;
}

}  // namespace Tavo::inline Engine
