#pragma once

#include "engine/render/renderers/Renderer.h"
#include "engine/render/texture/Texture2D.h"

namespace Tavo::inline Engine {

/// Plays a silent film, given as a list of pictures, on a renderer's main texture.
class VideoPlayer : public Component {
public:
    List<Shared<Texture2D>> Frames;
    float FrameRate = 24;
    float PlaybackSpeed = 1;
    bool Loop = false;
    bool PlayOnEnable = true;
    Ref<Renderer> Target;  ///< Null for the renderer of the same object.

    bool IsPlaying() const { return _isPlaying; }
    /// Seconds into the film.
    float Time() const { return _time; }
    void Play() { _isPlaying = true; }
    void Pause() { _isPlaying = false; }
    /// Also goes back to the start.
    void Stop();

    void OnEnabled() override;
    void OnFrame() override;
    static void Describe(TypeBuilder<VideoPlayer>& type);

private:
    float _time = 0;
    bool _isPlaying = false;
};

}  // namespace Tavo::inline Engine
