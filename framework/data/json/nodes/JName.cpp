/*
 * Drops one reference to a shared name; the last frees it.
 */
#include "framework/data/json/nodes/JName.h"

namespace Tavo::Data::Json {

void JName::Release() noexcept {
    if (_body->Users.fetch_sub(1, std::memory_order_acq_rel) == 1) delete _body;
}

}  // namespace Tavo::Data::Json
