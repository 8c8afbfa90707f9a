#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Script.h"
#include "framework/addons/audio/AudioGroupType.h"

namespace Tavo::Media::Audio {

/// Plays its clips one after another, as one-shots.
class AudioPlayer : public Script {
public:
    enum class PlayModeType { Sequence = 1, Random = 2 };
    friend TAVO_ENUM(PlayModeType, Sequence, Random)

    List<Shared<AudioClip>> AudioClips;
    AudioGroupType AudioGroup = AudioGroupType::SE;
    PlayModeType PlayMode = PlayModeType::Random;
    /// Plays on an agent of its own, which ends the sound when this object is deactivated.
    bool BindTarget = true;
    bool Loop = true;
    bool AutoPlayOnEnabled = true;
    /// Seconds between two clips.
    float IntervalTimeMin = 0;
    float IntervalTimeMax = 0;
    /// Whether it waits in game time.
    bool TimeScale = true;

    bool IsPlaying() const { return _isPlaying; }
    /// Goes on with what is left of the round, or begins a new one.
    void Play();
    /// Starts no further clip; one that is under way plays to its end.
    void Stop();

    void OnEnabled() override;
    void OnDisabled() override { Stop(); }
    static void Describe(TypeBuilder<AudioPlayer>& type);

private:
    Routine PlayRoutine();

    bool _isPlaying = false;
    List<Shared<AudioClip>> _clips;
    RoutineHandle _playRoutine;
};

}  // namespace Tavo::Media::Audio
