#pragma once

#include <functional>

#include "engine/reflect/Assembly.h"
#include "framework/extension/reflection/BindingFlags.h"

/// Types come in the assembly's order, and the attributes of their base classes count as theirs.
namespace Tavo::Extension::AssemblyExtension {

using TypePredicate = std::function<bool(const Type&)>;

inline List<const Type*> GetTypes(const Assembly& assembly, const TypePredicate& predicate) {
    List<const Type*> types = assembly.Types();
    if (predicate) types.RemoveAll([&](const Type* type) { return !predicate(*type); });
    return types;
}

template <class T>
List<const Type*> GetTypesWithAttribute(const Assembly& assembly, const TypePredicate& predicate = {}) {
    return GetTypes(assembly, [&](const Type& type) {
        return !AttributesOf<T>(type).IsEmpty() && (!predicate || predicate(type));
    });
}

/// The first such type, or null.
template <class T>
const Type* GetTypeWithAttribute(const Assembly& assembly) {
    const List<const Type*> types = GetTypesWithAttribute<T>(assembly);
    return types.IsEmpty() ? nullptr : types.Front();
}

}  // namespace Tavo::Extension::AssemblyExtension
