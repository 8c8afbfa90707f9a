/*
 * Registers the audio components and the mixer for reflection, lets .wav files load as AudioClip,
 * and hooks the sources' update into the frame.
 */
#include "engine/audio/AudioTypes.h"

#include "engine/assets/Resources.h"
#include "engine/audio/AudioFilters.h"
#include "engine/audio/AudioSource.h"
#include "engine/reflect/Registry.h"
#include "engine/scene/frame/Frame.h"

namespace Tavo::inline Engine {

void RegisterAudioTypes() {
    Registry::Register<AudioMixer, AudioSource, AudioLowPassFilter, AudioHighPassFilter, AudioEchoFilter,
                       AudioChorusFilter, AudioDistortionFilter>();
    Resources::AddLoader(TypeOf<AudioClip>(), ".wav",
                         [](const AssetFile& file) { return AudioClip::FromWav(file.Content); });
}

// Sounds start on the device and advance only in that update.
void StartAudio() { Frame::Subscribe(FrameStage::Effects, AudioSource::UpdateAll); }

}  // namespace Tavo::inline Engine
