/*
 * Moves an entity after a target once per frame, in one of three ways. Follow sets the target and
 * switches following on; OnLateFrame then turns the entity and moves it by the rule of Mode, and
 * does nothing while Active is off or the target is missing.
 */
#include "game/kit/navigation/Follower.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/DebugDraw.h"

namespace Tavo::Game {
namespace {

/// Squared; shorter than this, a vector has no direction to face.
constexpr float FacingSqrLength = 1e-10f;
/// Half as fast again, from `MaxDistance` on.
constexpr float CatchUpFactor = 1.5f;

}  // namespace

// Drops the target as well, so Follow has to be called after this.
void Follower::Init() {
    Target = nullptr;
    Active = false;
}

void Follower::StartFollow() { Active = true; }

// Target is kept, so StartFollow alone takes up the chase again.
void Follower::StopFollow() { Active = false; }

void Follower::Follow(Ref<Transform> target, float keepDistance) {
    Target = target;
    KeepDistance = keepDistance;
    StartFollow();
}

bool Follower::CheckCaught() { return Target && Vector3::Distance(Position(), Target->Position()) < CaughtDistance; }

void Follower::OnLateFrame() {
    if (!Active || !Target) return;
    const Vector3 target = Target->Position();
    const Vector3 position = Position();
    // With KeepDirection the entity copies the target's heading, and in Distance mode its goal
    // then lies behind the target's back instead of on the line between the two.
    const Vector3 way = KeepDirection ? Target->Forward() : target - position;
    if (way.SqrMagnitude() >= FacingSqrLength) SetForward(way);

    // Clamped, so a long frame ends on the goal and not past it.
    const float ease = Mathf::Clamp01(DeltaTime() * LerpSpeed);
    switch (Mode) {
        case FollowMode::Distance:
            // For a target 10 away and a KeepDistance of 2, the goal is 8 ahead; an ease of 0.5
            // covers 4 of that. An entity that is too close backs off.
            SetPosition(Vector3::Lerp(position, target - way.Normalized() * KeepDistance, ease));
            break;
        case FollowMode::DistanceZ:
            // Keeps its distance along the world's z axis, whichever way the target faces, and
            // leaves the height alone.
            SetPosition({Mathf::Lerp(position.X, target.X, ease), position.Y,
                         Mathf::Lerp(position.Z, target.Z - KeepDistance, ease)});
            break;
        case FollowMode::Speed: {
            const Vector3 toTarget = target - position;
            const float distance = toTarget.Magnitude();
            // At a Speed of 4, a frame of 0.5 seconds moves 2, or 3 from MaxDistance on.
            const float step = DeltaTime() * Speed * (distance >= MaxDistance ? CatchUpFactor : 1);
            // Stops on the target when the step would overshoot it. KeepDistance has no effect in
            // this mode.
            SetPosition(step > distance ? target : position + toTarget.Normalized() * step);
            break;
        }
    }
}

void Follower::OnDrawGuides() const {
    if (Target) DebugDraw::Line(Position(), Target->Position(), {1, 0.92156863f, 0.015686275f, 1});
}

void Follower::Describe(TypeBuilder<Follower>& type) {
    type.Base<EntityBase>()
        .Field("Target", &Follower::Target)
        .Field("Mode", &Follower::Mode)
        .Field("KeepDistance", &Follower::KeepDistance)
        .Field("LerpSpeed", &Follower::LerpSpeed)
        .Field("Speed", &Follower::Speed)
        .Field("MaxDistance", &Follower::MaxDistance)
        .Field("KeepDirection", &Follower::KeepDirection)
        .Field("CaughtDistance", &Follower::CaughtDistance);
}

}  // namespace Tavo::Game
