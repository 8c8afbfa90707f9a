#pragma once

// Filters act on the sounds of the AudioSource on their own object, while they are enabled.

#include "engine/scene/Component.h"

namespace Tavo::inline Engine {

/// The device shapes the treble as a whole, by what a resonant filter of these values does at 5 kHz.
class AudioLowPassFilter : public Component {
public:
    float CutoffFrequency = 5000;  ///< Hertz.
    float LowpassResonanceQ = 1;

    float TrebleGain() const;
    static void Describe(TypeBuilder<AudioLowPassFilter>& type);
};

/// The device shapes the bass as a whole, by what a resonant filter of these values does at 250 Hz.
class AudioHighPassFilter : public Component {
public:
    float CutoffFrequency = 5000;  ///< Hertz.
    float HighpassResonanceQ = 1;

    float BassGain() const;
    static void Describe(TypeBuilder<AudioHighPassFilter>& type);
};

class AudioEchoFilter : public Component {
public:
    float Delay = 200;  ///< Milliseconds; the device reaches 207.
    float DecayRatio = 0.5f;
    float DryMix = 1;
    float WetMix = 1;

    static void Describe(TypeBuilder<AudioEchoFilter>& type);
};

/// The device has one chorus voice, which takes the mean of the three wet mixes.
class AudioChorusFilter : public Component {
public:
    float DryMix = 0.5f;
    float WetMix1 = 0.5f;
    float WetMix2 = 0.5f;
    float WetMix3 = 0.5f;
    float Delay = 16;   ///< Milliseconds; the device reaches 16.
    float Rate = 0.8f;  ///< Hertz.
    float Depth = 0.03f;

    static void Describe(TypeBuilder<AudioChorusFilter>& type);
};

class AudioDistortionFilter : public Component {
public:
    float DistortionLevel = 0.5f;

    static void Describe(TypeBuilder<AudioDistortionFilter>& type);
};

}  // namespace Tavo::inline Engine
