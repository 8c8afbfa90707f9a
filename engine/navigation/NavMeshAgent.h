#pragma once

#include "engine/scene/SceneObject.h"

namespace Tavo::inline Engine {

/// Walks its object over the navigation mesh. Agents do not avoid each other.
class NavMeshAgent : public Component {
public:
    float Speed = 3.5f;
    float Acceleration = 8;
    /// Degrees per second at which it turns to face its way; 0 leaves the rotation alone.
    float AngularSpeed = 120;
    /// It halts when this much of the path is left.
    float StoppingDistance = 0;
    /// Holds it where it is and keeps its path.
    bool IsStopped = false;

    Vector3 Destination() const { return _destination; }
    /// The path is worked out in the frame's animation stage. False, and nothing changes, off the mesh.
    bool SetDestination(Vector3 destination);
    void ResetPath();

    bool IsOnNavMesh() const;
    bool PathPending() const { return _isPathPending; }
    bool HasPath() const { return !_corners.IsEmpty(); }
    /// Along the path; 0 without one.
    float RemainingDistance() const;

    void OnEnabled() override;
    void OnDisabled() override;
    static void MoveAll();
    static void Describe(TypeBuilder<NavMeshAgent>& type);

private:
    void Move(float seconds);

    Vector3 _destination;
    bool _isPathPending = false;
    List<Vector3> _corners;  ///< Those that lie ahead.
    float _currentSpeed = 0;
};

}  // namespace Tavo::inline Engine
