#pragma once

#include <optional>
#include <source_location>
#include <string_view>

#include "engine/reflect/Assembly.h"
#include "framework/extension/reflection/ObjectExtension.h"

namespace Tavo::Util::ReflectionUtil {

using Extension::BindingFlags;

/// Neither the type itself nor an interface counts.
bool IsSubClass(const Type& type, const Type& baseType);
List<const Type*> GetSubClasses(const Type& type);
List<const Type*> GetSubClasses(const Type& type, const Assembly& assembly);

/// The registered classes with that text anywhere in their full name.
List<const Type*> GetClassesInNamespace(std::string_view namespcae);

List<const FieldInfo*> GetAllStaticFields(const Type& type, BindingFlags flags = BindingFlags::AllStatic);
/// Empty for a type that is not a class.
std::optional<List<const MethodInfo*>> GetStaticMethods(const Type& type, BindingFlags flags = BindingFlags::AllStatic);

/// The first T that is declared on the type or method itself, or null.
template <class T>
T* GetAttribute(const AttributeHolder& typeOrMethod) {
    return typeOrMethod.FindAttribute<T>();
}

/// Whether `target` is an object with a public property of that name.
bool HasPublicProperty(const Value& target, std::string_view propertyName);

/// A public property, converted by `CastType`; T's default when there is none.
template <class T>
T GetValue(const Value& target, std::string_view propertyName) {
    using namespace Extension::ObjectExtension;
    return HasPublicProperty(target, propertyName) ? CastType<T>(GetProperty(target, propertyName)) : T();
}

/// False when there is no such public property. One without a setter raises.
bool SetValue(const Value& target, std::string_view propertyName, const Value& value);

/// The signature of the calling function.
constexpr std::string_view GetCurrentMethod(std::source_location here = std::source_location::current()) {
    return here.function_name();
}

/// The signature of the function that called the calling one. The stack cannot be read, so that function takes a last
/// parameter `std::source_location caller = std::source_location::current()` and passes it on.
constexpr std::string_view GetFatherMethod(std::source_location caller) { return caller.function_name(); }

}  // namespace Tavo::Util::ReflectionUtil
