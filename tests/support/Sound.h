#pragma once

#include <span>

#include "engine/audio/AudioClip.h"

namespace Tavo::Testing {

/// A sine of half the full amplitude.
Shared<AudioClip> Tone(float hertz, float seconds);

/// The level of one channel (0 left, 1 right) of what the loopback device rendered, in decibels; -120 for silence.
float Decibels(std::span<const float> samples, int channel = 0);

}  // namespace Tavo::Testing
