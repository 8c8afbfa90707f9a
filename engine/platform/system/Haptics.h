#pragma once

#include <functional>

#include "engine/reflect/EnumNames.h"

namespace Tavo::inline Engine {

enum class HapticKind {
    None = -1,
    Selection,
    Success,
    Warning,
    Failure,
    LightImpact,
    MediumImpact,
    HeavyImpact,
    Vibrate
};
TAVO_ENUM(HapticKind, None, Selection, Success, Warning, Failure, LightImpact, MediumImpact, HeavyImpact, Vibrate)

/// Shakes the device, or the first attached one that can rumble. With none, nothing happens.
namespace Haptics {

void Play(HapticKind kind);

/// Sends the pulses here and not to the device, for tests and scripted runs.
void Redirect(std::function<void(HapticKind)> receiver);

}  // namespace Haptics

}  // namespace Tavo::inline Engine
