#pragma once

namespace Tavo::Game {

/// Seconds of real time since start-up, as the float that the game's timers keep.
float RealTimeNow();

/// False while fewer than `interval` seconds of real time have passed since `lastTime`; otherwise `lastTime` becomes
/// now and the answer is true. Real time, so that a paused or slowed game does not stretch the wait.
bool PassRealTimeHoldOff(float& lastTime, float interval);

}  // namespace Tavo::Game
