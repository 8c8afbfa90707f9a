#pragma once

#include <cstdint>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/base/value/Value.h"

/// Numbers that do not fit an `int` raise OverflowError. Names and positions need the type's TAVO_ENUM line.
namespace Tavo::Extension::EnumExtension {

template <class T>
concept Enumeration = std::is_enum_v<T>;

namespace Detail {

template <Enumeration T>
int NumberOf(T value) {
    const auto number = +static_cast<std::underlying_type_t<T>>(value);
    if (!std::in_range<int>(number)) throw OverflowError();
    return static_cast<int>(number);
}

int IndexOf(const Type& type, std::uint32_t number, std::uint32_t comparedBits);

}  // namespace Detail

template <Enumeration T>
T SetFlag(T enumValue, T flag) {
    return static_cast<T>(Detail::NumberOf(enumValue) | Detail::NumberOf(flag));
}

template <Enumeration T>
T ClearFlag(T enumValue, T flag) {
    return static_cast<T>(Detail::NumberOf(enumValue) & ~Detail::NumberOf(flag));
}

template <Enumeration T>
T SetFlags(T enumValue, const List<T>& flags) {
    for (const T flag : flags) enumValue = SetFlag(enumValue, flag);
    return enumValue;
}

template <Enumeration T>
T ClearFlags(T enumValue, const List<T>& flags) {
    for (const T flag : flags) enumValue = ClearFlag(enumValue, flag);
    return enumValue;
}

/// Takes `flag` as the position of a bit, modulo 32, and not as a mask.
template <Enumeration T>
bool ContainsFlag(T enumValue, T flag) {
    return (Detail::NumberOf(enumValue) >> (Detail::NumberOf(flag) & 31) & 1) != 0;
}

/// Takes only a member's exact name. Anything else gives the zero value.
template <Enumeration T>
bool TryParse(T, std::string_view strValue, T& returnValue) {
    const Enumerator* member = TypeOf<T>().FindEnumerator(strValue);
    returnValue = static_cast<T>(member ? member->Number : 0);
    return member != nullptr;
}

template <Enumeration T>
T FromString(T enumValue, std::string_view strValue) {
    TryParse(enumValue, strValue, enumValue);
    return enumValue;
}

/// The number's position among the members, sorted by their numbers read as unsigned; -1 when none has it.
template <Enumeration T>
int EnumIndex(T, int intValue) {
    return Detail::IndexOf(TypeOf<T>(), static_cast<std::uint32_t>(intValue), 0xFFFF'FFFF);
}

/// Compares only the lowest byte of each member.
template <Enumeration T>
int EnumIndex(T, std::uint8_t byteValue) {
    return Detail::IndexOf(TypeOf<T>(), byteValue, 0xFF);
}

}  // namespace Tavo::Extension::EnumExtension
