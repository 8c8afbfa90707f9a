/*
 * Trails a target along the route that it really took. Each late frame appends the target's
 * position to the route, samples the route at the wanted distance, and moves and turns the entity
 * there.
 */
#include "game/kit/navigation/PathFollower.h"

#include "engine/reflect/TypeBuilder.h"

namespace Tavo::Game {

void PathFollower::Init() {
    Target = nullptr;
    FollowPath.Clear();
}

void PathFollower::OnCreated() {
    EntityBase::OnCreated();
    // Assigning a new route also resets its limit, so `MaxDistance` has to be set afterwards.
    // `Init` only clears the route and so keeps the limit.
    FollowPath = PathRoute();
    FollowPath.MaxDistance = MaxDistance;
}

void PathFollower::OnLateFrame() {
    if (!Target) return;
    FollowPath.Add(Target->Position());
    Vector3 goal;
    switch (Mode) {
        case PathFollowMode::Distance: goal = FollowPath.GetPos(FollowDistance); break;
        // On a route 10 long, a distance of 3 gives the point at 7, where mode `Distance` gives
        // the one at 3.
        case PathFollowMode::RemainDistance: goal = FollowPath.GetPosByRemainDistance(FollowDistance); break;
    }

    // Read before the move, or the step below would come out as zero.
    const Vector3 from = Position();
    SetPosition(goal);
    if (!KeepForward) return;
    // Squared, 1e-5 is as short as a step may be and still have a direction.
    const Vector3 step = goal - from;
    SetForward(step.SqrMagnitude() >= 1e-10f ? step : Target->Forward());
}

void PathFollower::Describe(TypeBuilder<PathFollower>& type) {
    type.Base<EntityBase>()
        .Field("Target", &PathFollower::Target)
        .Field("Mode", &PathFollower::Mode)
        .Field("FollowDistance", &PathFollower::FollowDistance)
        .Field("MaxDistance", &PathFollower::MaxDistance)
        .Field("KeepForward", &PathFollower::KeepForward);
}

}  // namespace Tavo::Game
