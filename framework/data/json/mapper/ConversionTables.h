#pragma once

#include <utility>

#include "engine/base/containers/Dictionary.h"
#include "framework/data/json/JsonMapper.h"

namespace Tavo::Data::Json {

/// How values of particular types are written as scalars and read from them.
struct ConversionTables {
    /// By the value's exact type.
    Dictionary<const Type*, ExporterFunc> Exporters;
    /// By the token's type and the target's ValueTypeOf.
    Dictionary<std::pair<const Type*, const Type*>, ImporterFunc> Importers;

    /// The stored forms of the narrow integers, dates, vectors and the like.
    static const ConversionTables& Base();
    static ConversionTables& Custom();
};

/// What an optional or a handle holds; any other type itself.
inline const Type& ValueTypeOf(const Type& type) {
    return type.IsHandle() || type.Kind() == TypeKind::Optional ? ValueTypeOf(*type.ElementType()) : type;
}

}  // namespace Tavo::Data::Json
