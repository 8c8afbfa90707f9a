#pragma once

#include <mutex>

#include "engine/base/object/Shared.h"
#include "framework/runtime/singleton/SingletonManager.h"

namespace Tavo::Singleton {

/// Holds one instance of any marked class, made on first use and again after `Dispose`. Any thread may use it.
template <class T>
class SingletonProperty {
public:
    static Shared<T> Ins() {
        const std::lock_guard guard(InstanceLock);
        if (!Instance) Instance = SingletonManager::CreateSingleton<T>();
        return Instance;
    }

    static void Dispose() {
        const std::lock_guard guard(InstanceLock);
        Instance = nullptr;
    }

private:
    static inline Shared<T> Instance;
    static inline std::recursive_mutex InstanceLock;
};

}  // namespace Tavo::Singleton
