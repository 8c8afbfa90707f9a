/*
 * Turns each kind of feedback into a strength and a length, and plays it as a rumble on the first
 * motor that can. A receiver, when set, gets the kind instead and no motor is touched.
 */
#include "engine/platform/system/Haptics.h"

#include <SDL.h>

namespace Tavo::inline Engine::Haptics {

namespace {

struct Pulse {
    float Strength;
    Uint32 Milliseconds;
};

Pulse PulseOf(HapticKind kind) {
    switch (kind) {
        case HapticKind::None: break;
        case HapticKind::Selection: return {0.2f, 15};
        case HapticKind::Success: return {0.6f, 80};
        case HapticKind::Warning: return {0.8f, 120};
        case HapticKind::Failure: return {1, 200};
        case HapticKind::LightImpact: return {0.3f, 20};
        case HapticKind::MediumImpact: return {0.6f, 40};
        case HapticKind::HeavyImpact: return {1, 80};
        case HapticKind::Vibrate: return {1, 400};
    }
    return {0, 0};
}

SDL_Haptic* OpenMotor() {
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) return nullptr;
    for (int index = 0; index < SDL_NumHaptics(); ++index) {
        SDL_Haptic* motor = SDL_HapticOpen(index);
        // A device that opens but cannot rumble is closed, and the search moves on to the next.
        if (motor && SDL_HapticRumbleInit(motor) == 0) return motor;
        if (motor) SDL_HapticClose(motor);
    }
    return nullptr;
}

std::function<void(HapticKind)> redirection;

}  // namespace

void Play(HapticKind kind) {
    // Returns ahead of the redirection, so a receiver never hears of None.
    if (kind == HapticKind::None) return;
    if (redirection) return redirection(kind);
    // Opened at the first pulse that is not redirected. The result is kept, even when no motor was
    // found.
    static SDL_Haptic* const motor = OpenMotor();
    const Pulse pulse = PulseOf(kind);
    if (motor) SDL_HapticRumblePlay(motor, pulse.Strength, pulse.Milliseconds);
}

void Redirect(std::function<void(HapticKind)> receiver) { redirection = std::move(receiver); }

}  // namespace Tavo::inline Engine::Haptics
