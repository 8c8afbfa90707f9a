/*
 * Enters Sample::Map in the registry, so that assets can name it.
 */
#include "framework/maths/MathsTypes.h"

#include "engine/reflect/Registry.h"
#include "framework/maths/search/sample/Map.h"

namespace Tavo::Maths {

void RegisterMathsTypes() { Registry::Register<Sample::Map>(); }

}  // namespace Tavo::Maths
