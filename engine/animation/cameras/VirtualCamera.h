#pragma once

#include "engine/scene/SceneObject.h"

namespace Tavo::inline Engine {

/// Where a camera stands and what its lens is.
struct CameraPose {
    Vector3 Position;
    Quaternion Rotation;
    float FieldOfView = 60;

    static CameraPose Lerp(const CameraPose& a, const CameraPose& b, float t);
};

/// A view that a CameraBrain can show. Without targets it is where its object is.
class VirtualCamera : public Component {
public:
    /// The brain shows the enabled one of highest priority, and of equals the last enabled.
    int Priority = 10;
    float FieldOfView = 60;
    Ref<Transform> Follow;
    /// From the followed object, along the world's axes.
    Vector3 FollowOffset{0, 0, -10};
    /// Seconds in which it makes up nearly all of a move of the followed object; 0 follows rigidly.
    float Damping = 0;
    /// Without one it keeps its object's rotation.
    Ref<Transform> LookAt;
    Vector3 LookAtOffset;

    /// The one that a brain should show; null when none is enabled.
    static Ref<VirtualCamera> Live();

    /// Moves its object after the targets. The first call after enabling goes there at once.
    CameraPose Track(float seconds);

    void OnEnabled() override;
    void OnDisabled() override;
    static void Describe(TypeBuilder<VirtualCamera>& type);

private:
    bool _hasTracked = false;
};

}  // namespace Tavo::inline Engine
