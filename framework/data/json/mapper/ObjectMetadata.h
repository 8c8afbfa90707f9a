#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/base/value/Value.h"

namespace Tavo::Data::Json {

/// The members of a type that JSON holds.
struct ObjectMetadata {
    std::vector<const DataMember*> Members;  ///< In the order in which they are written.
    std::vector<std::string> QuotedNames;    ///< Beside Members: each one's name as JSON text.
    std::unordered_map<std::string_view, const DataMember*> Properties;

    /// Worked out once for each type, and kept for the whole run.
    static const ObjectMetadata& Of(const Type& type);
};

}  // namespace Tavo::Data::Json
