#pragma once

#include <string>

#include "engine/base/value/Value.h"
#include "engine/reflect/Assembly.h"

namespace Tavo::Reflection {

/// Names a type in authored data, as `{AssemblyName: Tavo, TypeName: Tavo.Game.Train}`, and looks it up once for each
/// change of the names. For the main thread.
class TypeReference {
public:
    std::string AssemblyName;
    std::string TypeName;  ///< The full name.

    TypeReference() = default;
    TypeReference(std::string assemblyName, std::string typeName);
    TypeReference(const Engine::Type& type);  // NOLINT(google-explicit-constructor)

    /// Null for an unknown name.
    const Engine::Assembly* CacheAssembly() const;
    /// Null for an unknown type. While the assembly is unknown, it keeps the type that it last found.
    const Engine::Type* CacheType() const;

    const Engine::Assembly* Assembly() const { return CacheAssembly(); }
    const Engine::Type* Type() const { return CacheType(); }
    operator const Engine::Type*() const { return CacheType(); }  // NOLINT(google-explicit-constructor)

    static void Describe(TypeBuilder<TypeReference>& type);

private:
    mutable const Engine::Assembly* _cacheAssembly = nullptr;
    mutable std::string _cacheAssemblyName;
    mutable const Engine::Type* _cacheType = nullptr;
    mutable std::string _cacheTypeName;
};

/// Marks a field whose value an editor offers in a list that can be searched.
class SearchableDropdownAttribute : public Attribute {
protected:
    SearchableDropdownAttribute() = default;
};

/// Marks a TypeReference field with the type whose subclasses an editor offers for it.
class TypeReferenceAttribute : public SearchableDropdownAttribute {
public:
    explicit TypeReferenceAttribute(const Engine::Type& type) : Type(&type) {}

    const Engine::Type* Type;
};

}  // namespace Tavo::Reflection
