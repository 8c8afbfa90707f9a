#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/numbers/Decimal.h"
#include "engine/base/text/Culture.h"
#include "framework/extension/reflection/BindingFlags.h"

/// Conversions of any value, and access to an object's members by name. An object is given as a pointer or a handle;
/// a null one raises NullReferenceError.
namespace Tavo::Extension::ObjectExtension {

/// `ChangeType` that never raises: a failure is logged at the information level and gives the type's default.
Value CastType(const Value& value, const Type& type);

template <class T>
T CastType(const Value& value) {
    return CastType(value, TypeOf<T>()).template As<T>();
}

short AsShort(const Value& value);
int AsInt(const Value& value);
std::int64_t AsLong(const Value& value);
float AsFloat(const Value& value);
double AsDouble(const Value& value);
Decimal AsDecimal(const Value& value);

/// In the current culture; empty for null.
std::optional<std::string> AsString(const Value& value);
std::string AsString(const Value& value, const Culture& provider);
std::string AsInvariantString(const Value& value);

/// Anything converts to text, and a number to any other number or a boolean. Text converts to numbers, booleans,
/// characters, enumerations, dates, time spans and identifiers.
bool CanConvertTo(const Value& value, const Type& type);
/// Converts in the current culture, and raises when that fails. Null when there is no such conversion.
Value ConvertTo(const Value& value, const Type& type);

template <class T>
bool CanConvertTo(const Value& value) {
    return CanConvertTo(value, TypeOf<T>());
}

template <class T>
T ConvertTo(const Value& value, T defaultValue = T()) {
    if (value.Is<T>()) return value.As<T>();
    const Value converted = ConvertTo(value, TypeOf<T>());
    return converted.IsNull() ? defaultValue : converted.As<T>();
}

inline bool IsNull(const Value& value) { return value.IsNull(); }
inline bool IsNotNull(const Value& value) { return !value.IsNull(); }

/// A name that the object's class lacks gives null, or does nothing. What a setter or method raises comes wrapped in
/// an InvocationError.
Value GetField(const Value& obj, std::string_view fieldName, BindingFlags flags = BindingFlags::All);
void SetField(const Value& obj, std::string_view fieldName, const Value& value, BindingFlags flags = BindingFlags::All);
Value GetProperty(const Value& obj, std::string_view propertyName, BindingFlags flags = BindingFlags::All);
void SetProperty(const Value& obj, std::string_view propertyName, const Value& value,
                 BindingFlags flags = BindingFlags::All);
/// A name that several methods share raises InvalidOperationError.
const MethodInfo* GetMethod(const Value& obj, std::string_view methodName, BindingFlags flags = BindingFlags::All);
Value InvokeMethod(const Value& obj, std::string_view methodName, const List<Value>& param = {});
Value InvokeMethod(const Value& obj, std::string_view methodName, BindingFlags flags, const List<Value>& param = {});

/// The attributes of the object's class, or of the type that `obj` is.
template <class T>
List<T*> GetAttributes(const Value& obj, bool includeInherited = true) {
    return AttributesOf<T>(obj.Is<const Type*>() ? *obj.As<const Type*>() : obj.GetType(), includeInherited);
}

template <class T>
T* GetAttribute(const Value& obj, bool includeInherited = true) {
    const List<T*> attributes = GetAttributes<T>(obj, includeInherited);
    return attributes.IsEmpty() ? nullptr : attributes.Front();
}

template <class T>
List<const FieldInfo*> GetFieldsWithAttribute(const Value& obj, BindingFlags flags = BindingFlags::All) {
    return MembersWithAttribute<T>(obj.GetType().Fields(), flags);
}

template <class T>
List<const PropertyInfo*> GetPropertiesWithAttribute(const Value& obj, BindingFlags flags = BindingFlags::All) {
    return MembersWithAttribute<T>(obj.GetType().Properties(), flags);
}

template <class T>
List<const MethodInfo*> GetMethodsWithAttribute(const Value& obj, BindingFlags flags = BindingFlags::All) {
    return MembersWithAttribute<T>(obj.GetType().Methods(), flags);
}

/// Whether it is of that type, derives from it or implements it.
bool IsAssignableTo(const Value& obj, const Type& type);
/// As IsAssignableTo, but interfaces do not count.
bool IsInherits(const Value& obj, const Type& type);

template <class T>
bool IsAssignableTo(const Value& obj) {
    return IsAssignableTo(obj, TypeOf<T>());
}

template <class T>
bool ImplementsInterface(const Value& obj) {
    return IsAssignableTo<T>(obj);
}

/// These copy public members, shallowly. Objects of different classes raise ArgumentError.
void CopyPropertiesFrom(const Value& obj, const Value& source, const List<std::string>& ignoreProperties = {});
void CopyFieldsFrom(const Value& obj, const Value& source, const List<std::string>& ignoreFields = {});
void CopyPropertiesAndFieldsFrom(const Value& obj, const Value& source);

// Templates, so that a braced list of names always means the list.
template <std::convertible_to<std::string> TName>
void CopyPropertiesFrom(const Value& obj, const Value& source, const TName& ignoreProperty) {
    CopyPropertiesFrom(obj, source, {std::string(ignoreProperty)});
}

template <std::convertible_to<std::string> TName>
void CopyFieldsFrom(const Value& obj, const Value& source, const TName& ignoreField) {
    CopyFieldsFrom(obj, source, {std::string(ignoreField)});
}

}  // namespace Tavo::Extension::ObjectExtension
