#pragma once

#include "engine/base/maths/Vector3.h"
#include "engine/base/object/Delegate.h"

namespace Tavo::Game {

/// Flies coin icons to the counter, and pays the amount when the last arrives; `onArrived` runs after that.
///
/// A save while they fly pays at once instead, so the reward is neither lost nor paid twice.
void FlyCoinReward(int amount, Vector3 startPos, int iconCount, Action onArrived = {});

}  // namespace Tavo::Game
