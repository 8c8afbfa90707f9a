#include "engine/scene/routines/Waits.h"

#include "engine/scene/frame/Time.h"

namespace Tavo::inline Engine {

bool WaitForSeconds::KeepWaiting() {
    const double now = _isScaled ? Time::Elapsed() : Time::UnscaledElapsed();
    if (!_hasBegun) _end = now + _seconds;
    // Once over it is as new, so that one wait can be awaited again and again.
    return _hasBegun = !_hasBegun || now < _end;
}

}  // namespace Tavo::inline Engine
