#include "game/core/device/VibrationController.h"

namespace Marlow::BounceRound::Vibration {

void VibrationController::Impact(Tavo::HapticKind kind) {
    const double now = Tavo::Time::RealtimeSinceStartup();
    // In the interval's own precision, or a gap of exactly that long would fall short.
    if (!Active || static_cast<float>(now - _lastTime) < Interval) return;
    _lastTime = now;
    Tavo::Haptics::Play(kind);
}

}  // namespace Marlow::BounceRound::Vibration
