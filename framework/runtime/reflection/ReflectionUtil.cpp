/*
 * Answers questions about registered types and reads or writes members by name. The type searches
 * pass a filter to GetTypes, and the member searches leave the choice to the binding flags.
 * SetValue relies on HasPublicProperty for its checks.
 */
#include "framework/runtime/reflection/ReflectionUtil.h"

#include "engine/base/text/Strings.h"
#include "framework/extension/collections/Sequence.h"
#include "framework/extension/reflection/AssemblyExtension.h"

namespace Tavo::Util::ReflectionUtil {

using Extension::AssemblyExtension::GetTypes;

bool IsSubClass(const Type& type, const Type& baseType) {
    // Climbs the chain of bases until it matches or runs out. For C derived from B derived from A,
    // asking about A fails at B, then succeeds one level up.
    return type.Base() && (*type.Base() == baseType || IsSubClass(*type.Base(), baseType));
}

// Searches only the assembly that declares the type; subclasses elsewhere need the other overload.
List<const Type*> GetSubClasses(const Type& type) { return GetSubClasses(type, Assembly::Of(type)); }

List<const Type*> GetSubClasses(const Type& type, const Assembly& assembly) {
    return GetTypes(assembly, [&](const Type& other) { return IsSubClass(other, type); });
}

List<const Type*> GetClassesInNamespace(std::string_view namespcae) {
    return GetTypes(Assembly::Program(), [&](const Type& type) {
        // A plain text match, so "Game" also finds classes under "MyGame".
        return type.Kind() == TypeKind::Class && Strings::Contains(type.FullName(), namespcae);
    });
}

List<const FieldInfo*> GetAllStaticFields(const Type& type, BindingFlags flags) {
    return Extension::SelectMembers(type.Fields(), flags, Extension::AcceptAll());
}

std::optional<List<const MethodInfo*>> GetStaticMethods(const Type& type, BindingFlags flags) {
    if (type.Kind() != TypeKind::Class) return std::nullopt;
    return Extension::SelectMembers(type.Methods(), flags, Extension::AcceptAll());
}

bool HasPublicProperty(const Value& target, std::string_view propertyName) {
    // The null test comes first, so GetType is asked only of a real value.
    const PropertyInfo* property = target.IsNull() ? nullptr : target.GetType().FindProperty(propertyName);
    return property && property->IsPublic();
}

bool SetValue(const Value& target, std::string_view propertyName, const Value& value) {
    if (!HasPublicProperty(target, propertyName)) return false;
    // The lookup cannot give null here, as the check above found the property.
    target.GetType().FindProperty(propertyName)->Set(ValueRef::Into(target), value);
    return true;
}

}  // namespace Tavo::Util::ReflectionUtil
