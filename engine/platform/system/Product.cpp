#include "engine/platform/system/Product.h"

namespace Tavo::inline Engine::Product {

const char* Version() { return TAVO_VERSION; }

}  // namespace Tavo::inline Engine::Product
