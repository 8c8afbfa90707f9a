#pragma once

#include <optional>
#include <type_traits>

#include "engine/reflect/BinarySerializer.h"
#include "framework/extension/collections/Sequence.h"

/// Operations on a value of any type.
namespace Tavo::Extension::TExtension {

bool IsNull(const auto& value) { return IsNullReference(value); }
bool IsNotNull(const auto& value) { return !IsNullReference(value); }

/// Whether it equals its type's default value.
template <class T>
bool IsEmpty(const T& value) {
    return value == T();
}
bool IsNotEmpty(const auto& value) { return !TExtension::IsEmpty(value); }

/// Empty for the type's default value.
template <class T>
std::optional<T> ToNullable(const T& value) {
    return TExtension::IsEmpty(value) ? std::nullopt : std::optional(value);
}

/// Whether every bit of every flag is set in an integer or an enumeration.
template <class T>
bool HasFlags(T value, const List<T>& flags) {
    for (const T flag : flags)
        if ((static_cast<std::uint64_t>(flag) & ~static_cast<std::uint64_t>(value)) != 0) return false;
    return true;
}

/// A null value cannot be asked what it equals, and raises NullReferenceError if there is anything to ask about.
template <class T>
bool EqualsAny(const T& value, const List<std::type_identity_t<T>>& values) {
    if (!values.IsEmpty() && IsNullReference(value)) ThrowNullReference();
    return values.Contains(value);
}

template <class T>
bool EqualsNone(const T& value, const List<std::type_identity_t<T>>& values) {
    return !TExtension::EqualsAny(value, values);
}

/// A copy of the whole graph that shares nothing with it, made by BinarySerializer, whose errors it raises.
template <class T>
T DeepCopy(const T& target) {
    return BinarySerializer::Deserialize(BinarySerializer::Serialize(target), &TypeOf<T>()).template As<T>();
}

}  // namespace Tavo::Extension::TExtension
