#pragma once

#include <vector>

#include "engine/scene/frame/Frame.h"

namespace Tavo::inline Engine {

/// The components of one class that are active and enabled, oldest first. They add and remove themselves.
template <class T>
class ActiveList {
public:
    static const std::vector<T*>& Items() { return Storage(); }
    static void Add(T* component) { Storage().push_back(component); }
    static void Remove(T* component) { std::erase(Storage(), component); }

    /// From the first call on, calls `step` on each of them in every frame's `stage`, Effects unless another is named.
    /// A step must not enable or disable any.
    static void StepEachFrame(void (T::*step)(), FrameStage stage = FrameStage::Effects) {
        static bool isSubscribed = false;
        if (std::exchange(isSubscribed, true)) return;
        Frame::Subscribe(stage, [step] {
            for (T* component : Items()) component->Guarded([&] { (component->*step)(); });
        });
    }

private:
    static std::vector<T*>& Storage() {
        static auto& items = *new std::vector<T*>();  // Outlives the components that are torn down at exit.
        return items;
    }
};

}  // namespace Tavo::inline Engine
