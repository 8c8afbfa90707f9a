#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/base/value/Value.h"

namespace Tavo::inline Engine {

/// An exception on the Java side, an unknown class or member, or the lack of a Java machine.
struct JavaError : Error {
    using Error::Error;
};

/// A Java object, or a class for its static members. Only public members can be reached.
///
/// Arguments and results are booleans, numbers, text, null, other JavaObjects, and lists for arrays. Of several
/// overloads the one that fits the arguments exactly wins. Every failure throws JavaError.
class JavaObject : public Object {
public:
    /// By its full name, such as "java.lang.String".
    static Shared<JavaObject> Class(std::string_view className);
    static Shared<JavaObject> New(std::string_view className, Arguments arguments = {});

    /// Takes over two global references; the instance is null for a class.
    JavaObject(void* javaClass, void* instance) : _class(javaClass), _instance(instance) {}
    JavaObject(const JavaObject&) = delete;
    ~JavaObject() override;

    Value Invoke(std::string_view method, Arguments arguments = {}) const;
    Value InvokeStatic(std::string_view method, Arguments arguments = {}) const;

    template <class T = Value, class... TArgs>
    T Call(std::string_view method, const TArgs&... arguments) const {
        return Invoke(method, std::array<Value, sizeof...(TArgs)>{arguments...}).template As<T>();
    }
    template <class T = Value, class... TArgs>
    T CallStatic(std::string_view method, const TArgs&... arguments) const {
        return InvokeStatic(method, std::array<Value, sizeof...(TArgs)>{arguments...}).template As<T>();
    }

    /// An instance field or a static one.
    Value Get(std::string_view field) const;
    void Set(std::string_view field, const Value& value) const;

    /// The global reference that stands for it as an argument: the instance, or else the class.
    void* Reference() const { return _instance ? _instance : _class; }

private:
    void* _class;
    void* _instance;
};

namespace Java {

/// Starts the Java machine of that shared library, once for the run. The game itself starts none.
void Start(const std::string& machineLibrary, const std::string& classPath);
bool IsRunning();

}  // namespace Java

}  // namespace Tavo::inline Engine
