#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/base/value/Value.h"

namespace Tavo::Data::Json {

/// Appends the JSON text of the value at an address, whose type the caller knows.
using AppendTextFunc = void (*)(std::string& text, const void* value);

/// A member whose value is a text, a number, a flag or an optional one of those, and so is written without the
/// general walk.
struct ScalarMember {
    const DataMember* Member;
    const FieldInfo* Field;  ///< Null for a property.
    std::string Lead;        ///< What comes before the value: the object's opening or a comma, and the quoted name.
    AppendTextFunc Append;   ///< Null for an enumeration, which is written by its type.
};

/// The members of a type that JSON holds.
struct ObjectMetadata {
    std::vector<const DataMember*> Members;  ///< In the order in which they are written.
    std::vector<std::string> QuotedNames;    ///< Beside Members: each one's name as JSON text.
    std::unordered_map<std::string_view, const DataMember*> Properties;
    /// The readable members, when every one of them is a scalar; empty otherwise, and for a type with none.
    std::vector<ScalarMember> Scalars;

    /// Worked out once for each type, and kept for the whole run.
    static const ObjectMetadata& Of(const Type& type);
};

}  // namespace Tavo::Data::Json
