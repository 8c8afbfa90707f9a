#pragma once

#include "engine/animation/clips/PoseMixer.h"

namespace Tavo::inline Engine {

/// How far one clip of an Animation has played.
struct AnimationState {
    Shared<AnimationClip> Clip;
    bool Enabled = false;
    float Weight = 0;
    float Speed = 1;
    /// Seconds; it goes on counting through the loops of a looping clip.
    float Time = 0;

    float Length() const { return Clip->Length(); }
};

/// Plays clips by name, without a state machine.
class Animation : public Component {
public:
    /// The default clip.
    Shared<AnimationClip> Clip;
    List<Shared<AnimationClip>> Clips;
    bool PlayAutomatically = true;

    /// One for each clip, the default one first.
    const List<Shared<AnimationState>>& States();
    /// Null when it has no clip of that name.
    Shared<AnimationState> GetState(std::string_view clipName);

    /// Starts that clip, or the default one, and stops the others. False when there is no such clip.
    bool Play(std::string_view clipName = {});
    void Stop();
    /// Poses the object by the enabled states as they stand.
    void Sample();

    void OnEnabled() override;
    void OnDisabled() override;
    /// Moves all enabled players on by the frame's time.
    static void AdvanceAll();
    static void Describe(TypeBuilder<Animation>& type);

private:
    void Advance(float seconds);

    List<Shared<AnimationState>> _states;
    PoseMixer _mixer;
};

}  // namespace Tavo::inline Engine
