#include "engine/base/text/Culture.h"

namespace Tavo::inline Engine {

const Culture& Culture::Invariant() {
    // Never destroyed, as destructors of other statics may still write numbers.
    static const Culture& invariant = *new Culture;
    return invariant;
}

}  // namespace Tavo::inline Engine
