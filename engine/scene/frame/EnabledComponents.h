#pragma once

#include <vector>

#include "engine/base/containers/Set.h"
#include "engine/scene/Component.h"

namespace Tavo::inline Engine {

/// The enabled components of one class, for a system whose work on them may run other code.
template <class T>
class EnabledComponents {
public:
    void Add(T& component) { _components.Add(&component); }
    void Remove(T& component) { _components.Remove(&component); }

    /// In order of enabling. Those that join meanwhile wait for the next call, and an error is logged as in a step.
    template <class TWork>
    void ForEach(TWork work) {
        _snapshot.assign(_components.begin(), _components.end());
        for (T* component : _snapshot)
            if (component->IsActiveAndEnabled()) component->Guarded([&] { work(*component); });
    }

private:
    Set<T*> _components;
    std::vector<T*> _snapshot;
};

}  // namespace Tavo::inline Engine
