#pragma once

#include "engine/scene/Script.h"
#include "engine/scene/frame/Application.h"
#include "framework/runtime/singleton/SingletonManager.h"

namespace Tavo::Singleton {

/// What the registry keeps of a singleton script, whatever its class.
class ScriptSingleton : public Script, public ISingleton {
public:
    /// The class that it is registered under; null before its creation step.
    const Engine::Type* Type() const { return _type; }

protected:
    void SetType(const Engine::Type& type) { _type = &type; }

private:
    const Engine::Type* _type = nullptr;
};

/// The base of a script that exists once: placed in the scene, or else made on a hidden host at first use.
template <class T>
class ScriptSingletonOf : public ScriptSingleton {
public:
    /// Null outside play, and from the teardown of any T until the next one is constructed.
    static Ref<T> Ins() {
        if (IsAppQuiting || !Application::IsPlaying()) return nullptr;
        if (!Instance) Instance = SingletonManager::GetScriptSingleton<T>();
        return Instance;
    }

    void OnCreated() override {
        if (Application::IsPlaying() && !GetTransform()->Parent()) GetSceneObject()->KeepAcrossScenes();
        IsAppQuiting = false;
        SetType(TypeOf<T>());
        SingletonManager::RegisterScriptSingleton(*this);
        if (!Instance) Instance = static_cast<T*>(this);
    }

    void OnTeardown() override {
        SingletonManager::DeRegisterScriptSingleton(*this);
        Instance = nullptr;
        IsAppQuiting = true;
    }

protected:
    ScriptSingletonOf() { IsAppQuiting = false; }

private:
    static inline Ref<T> Instance;
    static inline bool IsAppQuiting = false;
};

}  // namespace Tavo::Singleton
