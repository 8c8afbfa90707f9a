#pragma once

#include "engine/base/value/Value.h"
#include "framework/runtime/singleton/HiddenHost.h"

namespace Tavo::Singleton {

class ScriptSingleton;
class Singleton;

/// Marks a class of which one instance is wanted.
class ISingleton {
public:
    virtual ~ISingleton() = default;
};

/// Maps each singleton class to its live instance. A plain singleton that is to be made on first use keeps its
/// default constructor private, and says `friend SingletonManager;`.
class SingletonManager {
public:
    /// One that has to be made here lives for the rest of the run.
    template <std::derived_from<Singleton> T>
    static T& GetSingleton() {
        if (Singleton* registered = FindSingleton(TypeOf<T>())) return static_cast<T&>(*registered);
        static Shared<T> created;
        return *(created = CreateSingleton<T>());
    }

    /// Throws InvalidOperationError for a class whose default constructor is public or missing.
    template <std::derived_from<ISingleton> T>
    static Shared<T> CreateSingleton() {
        if constexpr (!std::is_default_constructible_v<T> && requires { new T(); })
            return Shared<T>(std::shared_ptr<T>(new T()));
        else
            ThrowNoConstructor(typeid(T));
    }

    template <std::derived_from<ScriptSingleton> T>
    static Ref<T> GetScriptSingleton() {
        if (const auto registered = FindScriptSingleton(TypeOf<T>())) return registered.template As<T>();
        return CreateScriptSingleton<T>();
    }

    template <std::derived_from<ScriptSingleton> T>
    static Ref<T> CreateScriptSingleton() {
        return FindOrCreateHost(TypeOf<T>()).template As<T>();
    }

    /// Registering replaces the class's entry, and deregistering removes it, whichever instance it holds.
    static void RegisterSingleton(Singleton& singleton);
    static void DeRegisterSingleton(const Singleton& singleton);
    /// These two do nothing unless the game is playing.
    static void RegisterScriptSingleton(ScriptSingleton& singleton);
    static void DeRegisterScriptSingleton(const ScriptSingleton& singleton);

private:
    static Singleton* FindSingleton(const Type& type);
    static Ref<Component> FindScriptSingleton(const Type& type);
    [[noreturn]] static void ThrowNoConstructor(const std::type_info& type);
};

}  // namespace Tavo::Singleton
