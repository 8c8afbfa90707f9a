/*
 * Puts SaveTest into the reflection registry when RegisterDataTypes is called.
 */
#include "framework/data/DataTypes.h"

#include "engine/reflect/Registry.h"
#include "framework/data/samples/SaveTest.h"

namespace Tavo::Data {

void RegisterDataTypes() { Registry::Register<Sample::SaveTest>(); }

}  // namespace Tavo::Data
