/*
 * Refers to a type by assembly name and full type name, and resolves it on demand. CacheType gets
 * the assembly from CacheAssembly and looks the type up in it; both keep their result for later
 * calls.
 */
#include "framework/runtime/reflection/TypeReference.h"

#include "framework/runtime/reflection/TypeCaches.h"

namespace Tavo::Reflection {

TypeReference::TypeReference(std::string assemblyName, std::string typeName)
    : AssemblyName(std::move(assemblyName)), TypeName(std::move(typeName)) {}

TypeReference::TypeReference(const Engine::Type& type)
    : TypeReference(Engine::Assembly::Of(type).Name(), type.FullName()) {}

const Assembly* TypeReference::CacheAssembly() const {
    // A failed search is not remembered: while the pointer is null, each call searches again, so
    // an assembly that loads later is found.
    if (!_cacheAssembly || _cacheAssemblyName != AssemblyName) {
        _cacheAssemblyName = AssemblyName;
        _cacheAssembly = TypeCaches::GetAssemblyByName(AssemblyName);
    }
    return _cacheAssembly;
}

const Type* TypeReference::CacheType() const {
    if (_cacheType && _cacheAssemblyName == AssemblyName && _cacheTypeName == TypeName) return _cacheType;
    if (const Engine::Assembly* assembly = CacheAssembly()) {
        _cacheTypeName = TypeName;
        _cacheType = assembly->FindType(TypeName);
    }
    return _cacheType;
}

void TypeReference::Describe(TypeBuilder<TypeReference>& type) {
    // Only the names are registered, not the cached pointers.
    type.Field("AssemblyName", &TypeReference::AssemblyName).Field("TypeName", &TypeReference::TypeName);
}

}  // namespace Tavo::Reflection
