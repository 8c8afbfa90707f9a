/*
 * Converts values between types and reaches an object's fields, properties and methods by name.
 * Conversions take one of two paths: CastType turns a failure into a default, while ConvertTo
 * first asks CanConvertTo and lets a failed parse raise. Member access looks up a name in the
 * object's type, filters it by the binding flags, and then reads, writes or invokes. The copy
 * functions join the two halves of that access, reading each member from the source and writing it
 * through MemberInfoExtension::SetValue.
 */
#include "framework/extension/reflection/ObjectExtension.h"

#include <fmt/format.h>

#include "engine/base/Logger.h"
#include "engine/base/numbers/Guid.h"
#include "engine/base/text/Format.h"
#include "engine/base/text/NumberText.h"
#include "engine/base/text/Strings.h"
#include "engine/base/time/DateTime.h"
#include "engine/base/value/Convert.h"
#include "framework/extension/reflection/InvocationError.h"
#include "framework/extension/reflection/MemberInfoExtension.h"
#include "framework/extension/reflection/TypeExtension.h"

namespace Tavo::Extension::ObjectExtension {
namespace {

// Removes one level of optional, so that an optional number is judged and converted as the number
// itself.
const Type& WithoutOptional(const Type& type) { return type.Kind() == TypeKind::Optional ? *type.ElementType() : type; }

// Tries the member names first, ignoring case and surrounding spaces, and only then reads the text
// as a number. So both a member's name and its number in digits are accepted.
Value ParseEnum(std::string_view text, const Type& type) {
    for (const Enumerator& member : type.Enumerators())
        if (Strings::EqualsIgnoreCase(member.Name, Strings::Trim(text))) return type.FromInteger(member.Number);
    return type.FromInteger(ParseNumber<std::int64_t>(text));
}

template <class TMember>
const TMember* IfBound(const TMember* member, BindingFlags flags) {
    // Turns a member that the flags exclude into null, so that callers treat it just like a name
    // that was not found.
    return member && IsBoundBy(*member, flags) ? member : nullptr;
}

Value ReadMember(const DataMember* member, const Value& obj) {
    // A null member gives a null value, which lets GetField and GetProperty pass on a failed
    // lookup without a test of their own.
    return member ? member->Get(ValueRef::Into(obj)) : Value();
}

template <class TMember>
void CopyMembers(std::span<const TMember* const> members, const Value& obj, const Value& source,
                 const List<std::string>& ignored) {
    // The members come from the target's type and are read from the source as well, so both must
    // have exactly the same type; a derived class is refused too.
    if (obj.GetType() != source.GetType()) throw ArgumentError("The source type must be the same as the target");
    const auto isCopied = [&](const DataMember& member) {
        // A member must be both readable and writable to be copied, and ignored names must match
        // exactly, including case.
        return member.CanRead() && member.CanWrite() && !ignored.Contains(member.Name());
    };
    for (const TMember* member : SelectMembers(members, BindingFlags::AllPublic, isCopied))
        MemberInfoExtension::SetValue(member, obj, ReadMember(member, source));
}

}  // namespace

Value CastType(const Value& value, const Type& type) {
    try {
        // Covers only errors derived from Error; other exceptions still reach the caller.
        return ChangeType(value, type);
    } catch (const Error& error) {
        Logger::Info(ToString(error));
        return TypeExtension::DefaultValue(type);
    }
}

short AsShort(const Value& value) { return CastType<short>(value); }
int AsInt(const Value& value) { return CastType<int>(value); }
std::int64_t AsLong(const Value& value) { return CastType<std::int64_t>(value); }
float AsFloat(const Value& value) { return CastType<float>(value); }
double AsDouble(const Value& value) { return CastType<double>(value); }
Decimal AsDecimal(const Value& value) { return CastType<Decimal>(value); }

std::optional<std::string> AsString(const Value& value) {
    if (value.IsNull()) return std::nullopt;
    // Picks the overload with a culture, which returns a plain string; the null case has to be
    // handled before it.
    return AsString(value, Culture::Current());
}

std::string AsString(const Value& value, const Culture& provider) { return FormatValue(value, {}, provider); }
std::string AsInvariantString(const Value& value) { return FormatValue(value); }

// Judges by the types alone and never reads the text, so "abc" passes for an int and the failure
// only shows in ConvertTo. Null is refused for every target, even text.
bool CanConvertTo(const Value& value, const Type& type) {
    if (value.IsNull()) return false;
    const Type& target = WithoutOptional(type);
    const bool isArithmetic = target.IsNumber() || target.Kind() == TypeKind::Bool;
    if (target.Kind() == TypeKind::Text || (value.GetType().IsNumber() && isArithmetic)) return true;
    return value.Is<std::string>() &&
           (isArithmetic || target.Kind() == TypeKind::Char || target.Kind() == TypeKind::Enum ||
            target == TypeOf<DateTime>() || target == TypeOf<TimeSpan>() || target == TypeOf<Guid>());
}

Value ConvertTo(const Value& value, const Type& type) {
    const Type& target = WithoutOptional(type);
    // This must come before the CanConvertTo test, which lists conversions and not identity: it
    // refuses a DateTime whose target is DateTime. A null value also comes back as it is, and the
    // template ConvertTo then gives its default.
    if (value.IsNull() || value.GetType() == target) return value;
    if (!CanConvertTo(value, target)) return {};
    // Null has already returned above, so AsString does give a text here.
    if (target.Kind() == TypeKind::Text) return AsString(value);
    if (target.Kind() == TypeKind::Enum) return ParseEnum(value.As<std::string>(), target);
    if (target == TypeOf<TimeSpan>()) return TimeSpan::Parse(value.As<std::string>());
    if (target == TypeOf<Guid>()) return Guid::Parse(value.As<std::string>());
    return ChangeType(value, target, Culture::Current());
}

Value GetField(const Value& obj, std::string_view fieldName, BindingFlags flags) {
    // The flags are applied after the lookup by name, so a field they exclude reads as null and
    // raises nothing.
    return ReadMember(IfBound(obj.GetType().FindField(fieldName), flags), obj);
}

void SetField(const Value& obj, std::string_view fieldName, const Value& value, BindingFlags flags) {
    MemberInfoExtension::SetValue(IfBound(obj.GetType().FindField(fieldName), flags), obj, value);
}

Value GetProperty(const Value& obj, std::string_view propertyName, BindingFlags flags) {
    return ReadMember(IfBound(obj.GetType().FindProperty(propertyName), flags), obj);
}

void SetProperty(const Value& obj, std::string_view propertyName, const Value& value, BindingFlags flags) {
    MemberInfoExtension::SetValue(IfBound(obj.GetType().FindProperty(propertyName), flags), obj, value);
}

const MethodInfo* GetMethod(const Value& obj, std::string_view methodName, BindingFlags flags) {
    const Type& type = obj.GetType();
    // The flags narrow the list before the names are counted. With a public and a non-public
    // instance method both named Run, All raises the error below, while Instance | Public finds
    // just the public one.
    const auto named =
        SelectMembers(type.Methods(), flags, [&](const MethodInfo& method) { return method.Name() == methodName; });
    if (named.Count() > 1)
        throw InvalidOperationError(fmt::format("{} has several methods named {}.", type.Name(), methodName));
    return named.IsEmpty() ? nullptr : named.Front();
}

Value InvokeMethod(const Value& obj, std::string_view methodName, const List<Value>& param) {
    return InvokeMethod(obj, methodName, BindingFlags::All, param);
}

Value InvokeMethod(const Value& obj, std::string_view methodName, BindingFlags flags, const List<Value>& param) {
    const MethodInfo* method = GetMethod(obj, methodName, flags);
    if (!method) return {};
    // The guard covers only the call itself. An ambiguous name raises from GetMethod above, and so
    // arrives unwrapped.
    return InvocationError::Guard(*method, [&] { return method->Invoke(ValueRef::Into(obj), param.Span()); });
}

bool IsAssignableTo(const Value& obj, const Type& type) {
    // The type's own ancestry is tried first, then the object itself, and a target of kind Any
    // accepts whatever is left.
    return obj.GetType().IsA(type) || type.IsInstance(obj.AsObject()) || type.Kind() == TypeKind::Any;
}

bool IsInherits(const Value& obj, const Type& type) {
    // An interface is ruled out before the test, so an object that implements one gives true in
    // IsAssignableTo and false here.
    return type.Kind() != TypeKind::Interface && IsAssignableTo(obj, type);
}

void CopyPropertiesFrom(const Value& obj, const Value& source, const List<std::string>& ignoreProperties) {
    CopyMembers(obj.GetType().Properties(), obj, source, ignoreProperties);
}

void CopyFieldsFrom(const Value& obj, const Value& source, const List<std::string>& ignoreFields) {
    CopyMembers(obj.GetType().Fields(), obj, source, ignoreFields);
}

void CopyPropertiesAndFieldsFrom(const Value& obj, const Value& source) {
    // Properties go first. If a setter changes a public writable field along the way, the field
    // copy that follows still leaves it with the source's value.
    CopyPropertiesFrom(obj, source);
    CopyFieldsFrom(obj, source);
}

}  // namespace Tavo::Extension::ObjectExtension
