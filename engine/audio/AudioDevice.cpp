/*
 * Opens, pauses and closes the one current sound card, and renders from it when it is a loopback
 * device. All functions share SoundCard::Current(), where null means silence, so pausing and
 * rendering also work without a device.
 */
#include "engine/audio/AudioDevice.h"

#include <fcntl.h>
#include <unistd.h>

#include "engine/audio/backend/SoundCard.h"
#include "engine/base/Logger.h"
#include "engine/base/Numeric.h"

namespace Tavo::inline Engine::AudioDevice {
namespace {

/// The sound libraries print a page of complaints for each system that they try in vain.
ALCdevice* OpenDefaultQuietly() {
    // Points the process's error stream at nothing for the length of the call and then restores
    // it. Whatever other threads write there in the meantime is lost too.
    const int original = dup(STDERR_FILENO);
    const int nowhere = open("/dev/null", O_WRONLY);
    dup2(nowhere, STDERR_FILENO);
    ALCdevice* device = alcOpenDevice(nullptr);
    dup2(original, STDERR_FILENO);
    close(nowhere);
    close(original);
    return device;
}

}  // namespace

void Open() {
    try {
        // A card that is open already is kept, so a second call changes nothing.
        if (!SoundCard::Current())
            SoundCard::Current() = std::make_unique<SoundCard>(OpenDefaultQuietly(), std::vector<ALCint>());
    } catch (const IOError&) {
        Logger::Info("There is no sound device, so the game is silent.");
    }
}

void OpenLoopback() {
    // Unlike Open, this refuses to go on with a card that is there, since Render would then not be
    // reading a loopback device.
    if (SoundCard::Current()) throw InvalidOperationError("A sound device is open already.");
    // Without the limiter, what is rendered shows whether the mix clips.
    const std::vector<ALCint> format{ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                     ALC_FLOAT_SOFT,           ALC_FREQUENCY,   LoopbackFrequency,
                                     ALC_OUTPUT_LIMITER_SOFT,  ALC_FALSE};
    SoundCard::Current() = std::make_unique<SoundCard>(alcLoopbackOpenDeviceSOFT(nullptr), format);
}

void Close() { SoundCard::Current() = nullptr; }

void SetPaused(bool isPaused) {
    if (const auto& card = SoundCard::Current())
        isPaused ? alcDevicePauseSOFT(card->Device()) : alcDeviceResumeSOFT(card->Device());
}

std::vector<float> Render(float seconds) {
    // Half a second is 22,050 frames, or 44,100 values for two channels. A negative time gives
    // none.
    const int frames = std::max(RoundTo(seconds * LoopbackFrequency), 0);
    std::vector<float> samples(static_cast<std::size_t>(frames) * 2);
    // Without a card the zeros stay, so the caller gets silence of the length it asked for.
    if (const auto& card = SoundCard::Current()) alcRenderSamplesSOFT(card->Device(), samples.data(), frames);
    return samples;
}

}  // namespace Tavo::inline Engine::AudioDevice
