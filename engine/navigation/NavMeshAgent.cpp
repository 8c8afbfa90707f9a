/*
 * Moves every enabled agent along the corners of its path once per frame. `SetDestination` only
 * notes the request; the next `Move` works the path out from where the agent then stands, and
 * later calls use the corners up one by one. Disabling an agent takes it off the shared list and
 * drops its path, so it needs a new destination afterwards.
 */
#include "engine/navigation/NavMeshAgent.h"

#include "engine/navigation/NavMesh.h"
#include "engine/scene/frame/EnabledComponents.h"
#include "engine/scene/frame/Time.h"

namespace Tavo::inline Engine {
namespace {

constexpr float SurfaceReach = 2;
/// It goes this much further than it must, so that rounding cannot leave it just short of its stopping distance.
constexpr float Overshoot = 1e-3f;

EnabledComponents<NavMeshAgent> agents;

}  // namespace

bool NavMeshAgent::SetDestination(Vector3 destination) {
    if (!IsOnNavMesh()) return false;
    _destination = destination;
    _isPathPending = true;
    return true;
}

void NavMeshAgent::ResetPath() {
    _isPathPending = false;
    _corners.Clear();
    _currentSpeed = 0;
}

bool NavMeshAgent::IsOnNavMesh() const {
    return IsActiveAndEnabled() && NavMesh::SamplePosition(GetTransform()->Position(), SurfaceReach);
}

float NavMeshAgent::RemainingDistance() const {
    float total = 0;
    Vector3 from = GetTransform()->Position();
    // `exchange` yields the previous point while moving `from` on, which sums agent to first
    // corner, first to second, and so on.
    for (const Vector3& corner : _corners) total += Vector3::Distance(std::exchange(from, corner), corner);
    return total;
}

void NavMeshAgent::Move(float seconds) {
    Transform& transform = *GetTransform();
    const Vector3 start = transform.Position();
    // Clearing the flag here makes several requests between two moves cost a single search, for
    // the last destination.
    if (std::exchange(_isPathPending, false)) {
        _corners = NavMesh::CalculatePath(start, _destination);
        // The first corner is the start itself, which the agent already occupies.
        if (_corners.Count() > 1) _corners.RemoveAt(0);
    }

    const float left = RemainingDistance() - StoppingDistance;
    // Speed builds up gradually but drops to 0 at once. With the defaults and steps of 0.1 s it
    // runs 0.8, 1.6, 2.4, 3.2, 3.5.
    _currentSpeed = IsStopped || left <= 0 ? 0 : Mathf::MoveTowards(_currentSpeed, Speed, Acceleration * seconds);
    if (_currentSpeed <= 0) return;

    Vector3 position = start;
    // One step may round several corners. With a step of 0.5 and a corner 0.2 away, that corner is
    // dropped and 0.3 is spent towards the next; a corner out of reach makes the step negative,
    // which ends the loop.
    for (float step = std::min(_currentSpeed * seconds, left + Overshoot); step > 0 && HasPath();) {
        const float toCorner = Vector3::Distance(position, _corners[0]);
        position = Vector3::MoveTowards(position, _corners[0], step);
        if (toCorner <= step) _corners.RemoveAt(0);
        step -= toCorner;
    }
    // The corners are joined by straight lines, and the ground between them need not be flat.
    if (const auto ground = NavMesh::SamplePosition(position, SurfaceReach)) position.Y = ground->Y;
    transform.SetPosition(position);

    // Flattened so that the agent turns about the vertical only and does not tilt on slopes. A
    // zero heading has no direction to look in and is skipped.
    const Vector3 heading = Vector3::ProjectOnPlane(position - start, Vector3::Up()).Normalized();
    if (heading != Vector3::Zero())
        transform.SetRotation(
            Quaternion::RotateTowards(transform.Rotation(), Quaternion::LookRotation(heading), AngularSpeed * seconds));
}

void NavMeshAgent::OnEnabled() { agents.Add(*this); }

void NavMeshAgent::OnDisabled() {
    agents.Remove(*this);
    ResetPath();
}

void NavMeshAgent::MoveAll() {
    agents.ForEach([](NavMeshAgent& agent) { agent.Move(Time::DeltaTime()); });
}

void NavMeshAgent::Describe(TypeBuilder<NavMeshAgent>& type) {
    type.Base<Component>()
        .Field("Speed", &NavMeshAgent::Speed)
        .Field("Acceleration", &NavMeshAgent::Acceleration)
        .Field("AngularSpeed", &NavMeshAgent::AngularSpeed)
        .Field("StoppingDistance", &NavMeshAgent::StoppingDistance);
}

}  // namespace Tavo::inline Engine
