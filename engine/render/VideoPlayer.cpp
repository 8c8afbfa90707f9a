/*
 * Advances a clock in each frame while playing and shows the picture that falls at that time.
 * Enabling the component starts the film over.
 */
#include "engine/render/VideoPlayer.h"

#include "engine/base/Numeric.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/frame/Time.h"

namespace Tavo::inline Engine {

void VideoPlayer::Stop() {
    _isPlaying = false;
    _time = 0;
}

void VideoPlayer::OnEnabled() {
    Stop();
    if (PlayOnEnable) Play();
}

void VideoPlayer::OnFrame() {
    if (!_isPlaying || Frames.IsEmpty() || FrameRate <= 0) return;
    const float length = static_cast<float>(Frames.Count()) / FrameRate;
    _time += Engine::Time::DeltaTime() * PlaybackSpeed;
    // Looping wraps in both directions; without it, a negative speed rests at the first picture.
    _time = Loop ? Mathf::Repeat(_time, length) : std::max(_time, 0.0f);
    if (const Ref<Renderer> renderer = Target ? Target : GetComponent<Renderer>())
        renderer->Material()->SetMainTexture(Frames[std::min(FloorTo(_time * FrameRate), Frames.Count() - 1)]);
    // Stopping comes after the picture is set, so the last one stays on show: 48 frames at 24 end
    // at 2 seconds, where index 48 is held to 47.
    if (!Loop && _time >= length) Stop();
}

void VideoPlayer::Describe(TypeBuilder<VideoPlayer>& type) {
    type.Base<Component>()
        .Field("Frames", &VideoPlayer::Frames)
        .Field("FrameRate", &VideoPlayer::FrameRate)
        .Field("PlaybackSpeed", &VideoPlayer::PlaybackSpeed)
        .Field("Loop", &VideoPlayer::Loop)
        .Field("PlayOnEnable", &VideoPlayer::PlayOnEnable)
        .Field("Target", &VideoPlayer::Target);
}

}  // namespace Tavo::inline Engine
