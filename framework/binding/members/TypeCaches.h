#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "engine/base/containers/Dictionary.h"
#include "engine/reflect/Assembly.h"
#include "engine/reflect/Members.h"
#include "framework/extension/reflection/BindingFlags.h"

/// The registry's lists of members, read once per type and kept for the run, so that binding by name costs one
/// lookup. Main thread only.
namespace Tavo::DataBinding::TypeCaches {

/// Instance and static members, public and not: 60.
inline constexpr Extension::BindingFlags DefaultBindingFlags = Extension::BindingFlags::All;

using PropertyAndField = std::pair<const PropertyInfo*, const FieldInfo*>;

/// The loaded assemblies, read once.
const List<const Assembly*>& Assemblies();
/// Null for an empty name or one that no assembly has.
const Assembly* GetAssemblyByName(std::string_view name);
/// The type of that full name in that assembly; null when either is unknown or empty.
const Type* GetTypeByName(std::string_view assemblyName, std::string_view typeName);
const List<const Type*>& GetAssemblyTypes(const Assembly& assembly);

const List<const PropertyInfo*>& GetTypeProperties(const Type& type);
const List<const FieldInfo*>& GetTypeFields(const Type& type);
std::pair<const List<const PropertyInfo*>&, const List<const FieldInfo*>&> GetTypePropertiesAndFields(const Type& type);
/// Null for an empty name or a missing member.
const PropertyInfo* GetTypePropertyByName(const Type& type, const std::string& name);
const FieldInfo* GetTypeFieldByName(const Type& type, const std::string& name);
PropertyAndField GetTypePropertyOrFieldByName(const Type& type, const std::string& name);
bool CheckTypeHasPropertyOrFieldByName(const Type& type, const std::string& name);

// For authoring tools; the game does not read them.
/// The plain types that a member binder carries, the boxed value last. Enumerations belong here too, but no one type
/// stands for them all: a tool tells one by its kind, `TypeKind::Enum`.
const List<const Type*>& BaseTypes();
/// Those, then the engine's vectors, quaternion, colour, rectangle, matrix and object.
const List<const Type*>& BindableTypes();
/// The member that a binder of each interface control binds by default.
const Dictionary<const Type*, std::string>& AutoBindComponentTypeDic();

}  // namespace Tavo::DataBinding::TypeCaches
