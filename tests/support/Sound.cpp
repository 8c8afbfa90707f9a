/*
 * Makes test tones and measures how loud rendered sound is.
 */
#include "tests/support/Sound.h"

#include "engine/audio/AudioDevice.h"
#include "engine/base/Numeric.h"
#include "engine/base/maths/Mathf.h"

namespace Tavo::Testing {

Shared<AudioClip> Tone(float hertz, float seconds) {
    constexpr int rate = AudioDevice::LoopbackFrequency;
    std::vector<std::int16_t> samples(RoundTo(seconds * rate));
    // The peak of 16384 is half of the 16-bit range.
    for (int i = 0; std::int16_t & sample : samples)
        sample = RoundTo<std::int16_t>(16384 * std::sin(2.0 * Mathf::Pi * hertz * i++ / rate));
    return MakeShared<AudioClip>(std::move(samples), 1, rate);
}

float Decibels(std::span<const float> samples, int channel) {
    // This floor keeps the logarithm finite: silence gives 10 * log10(1e-12) = -120.
    float power = 1e-12f;
    // Channels alternate, so each has size / 2 samples. A half-amplitude sine has a mean square of
    // 0.125, about -9 dB.
    for (std::size_t i = channel; i < samples.size(); i += 2) power += samples[i] * samples[i] * 2 / samples.size();
    return 10 * std::log10(power);
}

}  // namespace Tavo::Testing
