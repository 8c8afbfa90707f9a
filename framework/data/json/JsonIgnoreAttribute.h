#pragma once

#include "engine/reflect/Attribute.h"

namespace Tavo::Data::Json {

/// Leaves a field or property out of JSON, in both directions.
class JsonIgnoreAttribute : public Attribute {};

}  // namespace Tavo::Data::Json
