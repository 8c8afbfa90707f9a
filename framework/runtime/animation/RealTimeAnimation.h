#pragma once

#include "engine/scene/Script.h"

namespace Tavo::inline Engine {
class Animation;
}

namespace Tavo::Util {

/// Plays the default clip of its object's animation once in real time, so that it runs on while the game's time is
/// slowed or stopped, and poses the object after the animation's own step.
class RealTimeAnimation : public Script {
public:
    Ref<Engine::Animation> Animation;  ///< Its own object's, taken on creation.
    bool IsPlaying = false;

    /// From the beginning.
    void Play();

    void OnCreated() override;
    /// Plays when the animation plays by itself.
    void OnEnabled() override;
    void OnLateFrame() override;

    static void Describe(TypeBuilder<RealTimeAnimation>& type);

private:
    double _lastTime = 0;
    double _currentTime = 0;
    float _progress = 0;  ///< Seconds into the clip.
};

}  // namespace Tavo::Util
