/*
 * Reads the real clock and builds a hold-off on it, whose only state is the caller's `lastTime`.
 */
#include "game/core/app/RealTimeHoldOff.h"

#include "engine/scene/frame/Time.h"

namespace Tavo::Game {

float RealTimeNow() { return static_cast<float>(Time::RealtimeSinceStartup()); }

bool PassRealTimeHoldOff(float& lastTime, float interval) {
    const float now = RealTimeNow();
    if (now - lastTime < interval) return false;
    // Moved only on success, so refused calls do not prolong the wait.
    lastTime = now;
    return true;
}

}  // namespace Tavo::Game
