#pragma once

#include <mutex>

#include "framework/runtime/singleton/SingletonManager.h"

namespace Tavo::Singleton {

/// What the registry keeps of a plain singleton, whatever its class. Not copied, so that it stays the one.
class Singleton : public ISingleton {
public:
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

    /// The class that it is registered under.
    const Engine::Type* Type() const { return _type; }

protected:
    explicit Singleton(const Engine::Type* type = nullptr) : _type(type) {}

private:
    const Engine::Type* _type;
};

/// The base of a plain object that exists once. However a T is constructed, it registers itself.
template <class T>
class SingletonOf : public Singleton {
public:
    /// Any thread may ask. See SingletonManager for what makes a class creatable on first use.
    static T& Ins() {
        const std::lock_guard guard(InstanceLock);
        if (!Instance) Instance = &SingletonManager::GetSingleton<T>();
        return static_cast<T&>(*Instance);
    }

    ~SingletonOf() override {
        const std::lock_guard guard(InstanceLock);
        SingletonManager::DeRegisterSingleton(*this);
        if (Instance == this) Instance = nullptr;
    }

    /// Only forgets the cached instance: the registry still has it, so the next `Ins` gives the same object.
    virtual void Dispose() {
        const std::lock_guard guard(InstanceLock);
        Instance = nullptr;
    }

protected:
    SingletonOf() : Singleton(&TypeOf<T>()) { SingletonManager::RegisterSingleton(*this); }

private:
    static inline SingletonOf* Instance = nullptr;
    static inline std::recursive_mutex InstanceLock;
};

}  // namespace Tavo::Singleton
