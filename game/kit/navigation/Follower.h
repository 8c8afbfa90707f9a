#pragma once

#include "game/core/entity/EntityBase.h"

namespace Tavo::Game {

enum class FollowMode {
    Distance = 0,   ///< Eases toward a point `KeepDistance` short of the target.
    DistanceZ = 1,  ///< Eases toward a point `KeepDistance` behind the target on z, keeping its own height.
    Speed = 2,      ///< Runs at `Speed` until it is on the target.
};
TAVO_ENUM(FollowMode, Distance, DistanceZ, Speed)

/// Trails a transform, late in each frame, while it is active and has a target.
class Follower : public EntityBase {
public:
    Ref<Transform> Target;
    FollowMode Mode = FollowMode::Distance;
    float KeepDistance = 0;
    float LerpSpeed = 0;    ///< The share of the way to go per second, in the easing modes.
    float Speed = 0;        ///< Units per second.
    float MaxDistance = 0;  ///< From this far on, it runs half as fast again.
    /// Faces along the target's forward, and in mode `Distance` keeps its gap along it, rather than toward the target.
    bool KeepDirection = false;
    float CaughtDistance = 0;

    Ref<Follower> Template;  ///< The one that it was spawned from.
    bool Active = false;

    virtual void Init();
    virtual void StartFollow();
    virtual void StopFollow();
    void Follow(Ref<Transform> target) { Follow(target, KeepDistance); }
    void Follow(Ref<Transform> target, float keepDistance);
    /// Whether it has a target nearer than `CaughtDistance`.
    virtual bool CheckCaught();

    void OnLateFrame() override;

    // For those who manage a crowd of followers.
    virtual void OnAdded() {}
    virtual void OnRemoved() {}
    virtual void Die() {}

    /// Draws a line to the target into the debug lines.
    void OnDrawGuides() const;

    static void Describe(TypeBuilder<Follower>& type);
};

}  // namespace Tavo::Game
