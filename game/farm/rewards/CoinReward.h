#pragma once

#include "engine/base/maths/Vector3.h"
#include "engine/base/object/Delegate.h"

namespace Tavo::Game {

/// Pays the amount, and flies coin icons to the counter; `onArrived` runs when the last arrives.
void FlyCoinReward(int amount, Vector3 startPos, int iconCount, Action onArrived = {});

}  // namespace Tavo::Game
