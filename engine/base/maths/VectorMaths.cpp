#include "engine/base/maths/VectorMaths.h"

#include <fmt/format.h>

#include "engine/base/Error.h"

namespace Tavo::inline Engine {

void ThrowBadComponentIndex(int index) { throw OutOfRangeError(fmt::format("There is no component {}", index)); }

}  // namespace Tavo::inline Engine
