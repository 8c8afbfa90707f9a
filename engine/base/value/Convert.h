#pragma once

#include <optional>
#include <string_view>

#include "engine/base/text/Culture.h"
#include "engine/base/value/Value.h"

namespace Tavo::inline Engine {

/// The one conversion table.
///
/// - A value of the target type, or an object of a class derived from it, passes unchanged.
/// - Null stays null for text, objects, lists and optionals.
/// - Numbers and booleans convert among themselves, to the nearest integer with halves to even.
/// - A character converts to and from integers, and an enumeration to numbers but not from them.
/// - Text converts to and from numbers, booleans, characters and dates, and an enumeration converts to its name.
///
/// Any other pair raises InvalidCastError, text that does not parse FormatError, and a number that does not fit
/// OverflowError.
Value ChangeType(const Value& value, const Type& target, const Culture& culture = Culture::Invariant());

template <class T>
T ChangeType(const Value& value, const Culture& culture = Culture::Invariant()) {
    return ChangeType(value, TypeOf<T>(), culture).template As<T>();
}

/// Whether null is a value of the type: besides objects and optionals, it is one of text, lists and types.
bool AcceptsNull(const Type& type);

/// Reads "true" and "false" in any letter case, with white space around them. Raises FormatError.
bool ParseBoolean(std::string_view text);
std::optional<bool> TryParseBoolean(std::string_view text);

}  // namespace Tavo::inline Engine
