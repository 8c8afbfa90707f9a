#pragma once

#include <functional>
#include <typeinfo>

#include "engine/reflect/Assembly.h"
#include "framework/extension/reflection/BindingFlags.h"

namespace Tavo::Extension::TypeExtension {

/// The assembly that holds this library, and its types.
inline const Engine::Assembly& Assembly() { return Engine::Assembly::Program(); }
inline List<const Type*> Types() { return Assembly().Types(); }

/// Whether it is a list itself, and not a class derived from one.
bool IsGenericList(const Type& type);
/// Whether it is a list or a dictionary itself.
bool IsEnumerableCollection(const Type& type);
/// A list's items or a dictionary's values; null for any other type.
const Type* GetEnumerableElementType(const Type* type);

/// True for objects, text and lists; false for value types, optional ones included.
bool IsNullableType(const Type& type);
/// True for integers, floating-point numbers and decimals, optional ones included.
bool IsNumericType(const Type& type);
/// The zero of a value type, and null for any other.
Value DefaultValue(const Type& type);

/// The registered types that derive from it or implement it.
List<const Type*> GetSubTypes(const Type& type);
/// The registered types that carry the attribute, or inherit it.
List<const Type*> GetDefinedTypes(const Type& attributeType);

template <class T>
bool ImplementsInterface(const Type& type) {
    return type.Kind() != TypeKind::Interface && type.IsA(TypeOf<T>());
}

/// The public members that are declared with exactly that type.
List<const PropertyInfo*> GetPropertiesWithType(const Type& type, const Type& memberType);
List<const FieldInfo*> GetFieldsWithType(const Type& type, const Type& memberType);

namespace Detail {

template <class T, class TMember>
Dictionary<const TMember*, List<T*>> MapAttributes(std::span<const TMember* const> members,
                                                   const std::function<bool(const T&)>& predicate) {
    Dictionary<const TMember*, List<T*>> map;
    for (const TMember* member : MembersWithAttribute<T>(members, BindingFlags::All)) {
        List<T*>& attributes = map.Add(member, member->template FindAttributes<T>());
        if (predicate) attributes.RemoveAll([&](const T* attribute) { return !predicate(*attribute); });
    }
    return map;
}

/// Gives a class template a `type_info`, whose name holds the template's.
template <template <class...> class TTemplate>
struct Definition {};

bool IsBuiltOn(const Type& type, const std::type_info& definition);

}  // namespace Detail

/// Each member that carries a T, with those of its Ts that pass the predicate, which may be none.
template <class T>
Dictionary<const FieldInfo*, List<T*>> GetFieldsWithAttribute(const Type& type,
                                                              const std::function<bool(const T&)>& predicate = {}) {
    return Detail::MapAttributes<T>(type.Fields(), predicate);
}

template <class T>
Dictionary<const PropertyInfo*, List<T*>> GetPropertiesWithAttribute(
    const Type& type, const std::function<bool(const T&)>& predicate = {}) {
    return Detail::MapAttributes<T>(type.Properties(), predicate);
}

template <class T>
Dictionary<const MethodInfo*, List<T*>> GetMethodsWithAttribute(const Type& type,
                                                                const std::function<bool(const T&)>& predicate = {}) {
    return Detail::MapAttributes<T>(type.Methods(), predicate);
}

inline bool IsAssignableToGenericType(const Type& type, const Type* genericType) {
    return genericType && type.IsA(*genericType);
}

/// Whether the type, a base class or an interface of theirs is an instance of the template.
template <template <class...> class TTemplate>
bool IsAssignableToGenericType(const Type& type) {
    return Detail::IsBuiltOn(type, typeid(Detail::Definition<TTemplate>));
}

}  // namespace Tavo::Extension::TypeExtension
