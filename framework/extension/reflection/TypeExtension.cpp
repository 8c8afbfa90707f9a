#include "framework/extension/reflection/TypeExtension.h"

#include <algorithm>

#include "engine/base/ClassName.h"
#include "engine/base/value/Convert.h"
#include "framework/extension/reflection/AssemblyExtension.h"

namespace Tavo::Extension::TypeExtension {
namespace {

template <class TMember>
List<const TMember*> PublicMembersOfType(std::span<const TMember* const> members, const Type& type) {
    return SelectMembers(members, BindingFlags::AllPublic,
                         [&](const MemberInfo& member) { return member.GetType() == type; });
}

bool HasAncestorNamed(const Type& type, const std::string& prefix) {
    return FullClassName(type.Info()).starts_with(prefix) || (type.Base() && HasAncestorNamed(*type.Base(), prefix)) ||
           std::ranges::any_of(type.Interfaces(), [&](TypeGetter other) { return HasAncestorNamed(other(), prefix); });
}

}  // namespace

bool IsGenericList(const Type& type) { return type.Kind() == TypeKind::List; }

bool IsEnumerableCollection(const Type& type) { return IsGenericList(type) || type.Kind() == TypeKind::Dictionary; }

const Type* GetEnumerableElementType(const Type* type) {
    return type && (type->IsList() || type->IsDictionary()) ? type->ElementType() : nullptr;
}

bool IsNullableType(const Type& type) {
    return type.Kind() == TypeKind::Optional ? IsNullableType(*type.ElementType()) : AcceptsNull(type);
}

bool IsNumericType(const Type& type) {
    return type.Kind() == TypeKind::Optional ? type.ElementType()->IsNumber() : type.IsNumber();
}

Value DefaultValue(const Type& type) { return AcceptsNull(type) || !type.CanCreate() ? Value() : Value::Of(type); }

List<const Type*> GetSubTypes(const Type& type) {
    return AssemblyExtension::GetTypes(Engine::Assembly::Of(type),
                                       [&](const Type& other) { return other != type && other.IsA(type); });
}

List<const Type*> GetDefinedTypes(const Type& attributeType) {
    return AssemblyExtension::GetTypes(Engine::Assembly::Of(attributeType), [&](const Type& type) {
        return std::ranges::any_of(AttributesOf<Attribute>(type),
                                   [&](const Attribute* attribute) { return attributeType.IsInstance(attribute); });
    });
}

List<const PropertyInfo*> GetPropertiesWithType(const Type& type, const Type& memberType) {
    return PublicMembersOfType(type.Properties(), memberType);
}

List<const FieldInfo*> GetFieldsWithType(const Type& type, const Type& memberType) {
    return PublicMembersOfType(type.Fields(), memberType);
}

bool Detail::IsBuiltOn(const Type& type, const std::type_info& definition) {
    const std::string wrapped = FullClassName(definition);
    const std::size_t start = wrapped.find('<') + 1;
    return HasAncestorNamed(type, wrapped.substr(start, wrapped.rfind('>') - start) + '<');
}

}  // namespace Tavo::Extension::TypeExtension
