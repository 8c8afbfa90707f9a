/*
 * Holds the two maps from class to instance that the singleton bases fill and empty as their
 * objects come and go. Plain singletons are raw pointers under a lock, while scripts are kept as
 * Ref without one and recorded only during play. A lookup that yields null makes the templates in
 * the header create the instance.
 */
#include "framework/runtime/singleton/SingletonManager.h"

#include <mutex>

#include "engine/base/ClassName.h"
#include "engine/base/containers/Dictionary.h"
#include "engine/scene/frame/Application.h"
#include "framework/extension/collections/IDictionaryExtension.h"
#include "framework/runtime/singleton/ScriptSingleton.h"
#include "framework/runtime/singleton/Singleton.h"

namespace Tavo::Singleton {
namespace {

struct InstanceMaps {
    std::mutex SingletonLock;
    Dictionary<const Type*, Singleton*> SingletonDic;
    Dictionary<const Type*, Ref<ScriptSingleton>> ScriptSingletonDic;
};

/// Made on first use, so that it outlives every static that holds a singleton.
InstanceMaps& Instances() {
    static InstanceMaps maps;
    return maps;
}

}  // namespace

void SingletonManager::RegisterSingleton(Singleton& singleton) {
    const std::lock_guard guard(Instances().SingletonLock);
    // The map does not own the object, so the entry has to go when the object dies; ~SingletonOf
    // sees to that.
    Instances().SingletonDic.Set(singleton.Type(), &singleton);
}

void SingletonManager::DeRegisterSingleton(const Singleton& singleton) {
    const std::lock_guard guard(Instances().SingletonLock);
    Instances().SingletonDic.Remove(singleton.Type());
}

Singleton* SingletonManager::FindSingleton(const Type& type) {
    // The lock is released on return, before GetSingleton constructs a T: that constructor
    // registers itself and takes this same non-recursive mutex.
    const std::lock_guard guard(Instances().SingletonLock);
    return Extension::GetValue(Instances().SingletonDic, &type);
}

void SingletonManager::RegisterScriptSingleton(ScriptSingleton& singleton) {
    // The key is what SetType stored, so OnCreated calls that first.
    if (Application::IsPlaying()) Instances().ScriptSingletonDic.Set(singleton.Type(), &singleton);
}

void SingletonManager::DeRegisterScriptSingleton(const ScriptSingleton& singleton) {
    if (Application::IsPlaying()) Instances().ScriptSingletonDic.Remove(singleton.Type());
}

Ref<Component> SingletonManager::FindScriptSingleton(const Type& type) {
    return Extension::GetValue(Instances().ScriptSingletonDic, &type);
}

void SingletonManager::ThrowNoConstructor(const std::type_info& type) {
    throw InvalidOperationError("Non-Public Constructor() not found! in " + FullClassName(type));
}

}  // namespace Tavo::Singleton
