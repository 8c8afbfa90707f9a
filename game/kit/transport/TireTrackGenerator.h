#pragma once

#include "game/core/entity/EntityBase.h"

namespace Tavo::Game {

/// One pooled tyre mark.
class TireTrack : public EntityBase {
public:
    Color OriginalColor;  ///< Of its material, as of the creation step.

    void OnCreated() override;
    /// Undoes the fade of its last use.
    void Init();
};

/// Leaves marks behind two rear wheels, and fades each back into the game pool. The fades are its own routines, so the
/// marks stay once its object is deactivated.
class TireTrackGenerator : public EntityBase {
public:
    Ref<TireTrack> tireTrackTemplate;
    Ref<Transform> rearLeftWheel;
    Ref<Transform> rearRightWheel;
    float trackSpacing = 0.5f;     ///< A wheel still drops at most one mark a frame.
    float tireTrackLifetime = 10;  ///< Seconds, with the fade.
    float fadeDuration = 2;

    void OnStarted() override;
    void OnFrame() override { GenerateTireTracks(); }

    static void Describe(TypeBuilder<TireTrackGenerator>& type);

private:
    void GenerateTireTracks();
    void GenerateTireTrack(Vector3 position);
    static Routine FadeAndDestroy(Ref<TireTrack> mark, float lifetime, float fadeSeconds);

    Vector3 _lastLeftWheelPosition;
    Vector3 _lastRightWheelPosition;
};

}  // namespace Tavo::Game
