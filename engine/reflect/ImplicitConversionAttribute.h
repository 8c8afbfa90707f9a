#pragma once

#include "engine/reflect/Attribute.h"

namespace Tavo::inline Engine {

/// Marks a static method that makes its own type from its one parameter, and that readers may apply unasked.
class ImplicitConversionAttribute : public Attribute {};

}  // namespace Tavo::inline Engine
