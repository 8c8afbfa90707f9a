#pragma once

namespace Tavo::inline Engine {

void RegisterAudioTypes();

/// Has the audio sources updated in every frame. It opens no device: see AudioDevice.
void StartAudio();

}  // namespace Tavo::inline Engine
