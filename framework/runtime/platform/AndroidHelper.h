#pragma once

#include <string>

#include "engine/platform/java/JavaObject.h"

namespace Tavo::Platform {

/// The Java singleton that a static method of a class gives. What goes wrong on the Java side, or the lack of one,
/// throws JavaError.
class AndroidHelper {
public:
    AndroidHelper(std::string packageName, std::string staticMethodName);

    /// The class's full name.
    const std::string& PackageName() const { return _packageName; }
    const std::string& StaticMethodName() const { return _staticMethodName; }
    const Shared<JavaObject>& JavaClass() const { return _javaClass; }
    /// Null if the static method gave null; every call then throws NullReferenceError.
    const Shared<JavaObject>& JavaInstance() const { return _javaInstance; }

    template <class T = Value>
    T Invoke(std::string_view methodName, const List<Value>& args = {}) const {
        return _javaInstance->Invoke(methodName, args.Span()).As<T>();
    }
    /// Passes the method's own name, and then the values as one string array.
    template <std::same_as<List<std::string>> TValues>
    void Invoke(std::string_view methodName, const TValues& values) const {
        _javaInstance->Call(methodName, methodName, values);
    }
    template <class T = Value>
    T InvokeStatic(std::string_view methodName, const List<Value>& args = {}) const {
        return _javaInstance->InvokeStatic(methodName, args.Span()).As<T>();
    }

    template <class T>
    T Get(std::string_view fieldName) const {
        return _javaInstance->Get(fieldName).As<T>();
    }
    void Set(std::string_view fieldName, const Value& value) const { _javaInstance->Set(fieldName, value); }
    template <class T>
    T GetStatic(std::string_view fieldName) const {
        return Get<T>(fieldName);
    }
    void SetStatic(std::string_view fieldName, const Value& value) const { Set(fieldName, value); }

private:
    std::string _packageName;
    std::string _staticMethodName;
    Shared<JavaObject> _javaClass;
    Shared<JavaObject> _javaInstance;
};

}  // namespace Tavo::Platform
