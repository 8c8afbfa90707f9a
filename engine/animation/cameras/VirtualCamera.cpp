/*
 * Keeps the enabled virtual cameras, picks the live one among them, and moves a camera's object
 * after its targets when it is tracked.
 */
#include "engine/animation/cameras/VirtualCamera.h"

namespace Tavo::inline Engine {
namespace {

/// The share of the way that is left after the damping time.
constexpr float DampingResidue = 0.01f;

// In the order of enabling, on which Live() relies for ties. The pointers own nothing, so each
// camera leaves the list when it is disabled.
List<VirtualCamera*> enabledCameras;

}  // namespace

CameraPose CameraPose::Lerp(const CameraPose& a, const CameraPose& b, float t) {
    return {Vector3::Lerp(a.Position, b.Position, t), Quaternion::Slerp(a.Rotation, b.Rotation, t),
            Mathf::Lerp(a.FieldOfView, b.FieldOfView, t)};
}

Ref<VirtualCamera> VirtualCamera::Live() {
    VirtualCamera* best = nullptr;
    for (VirtualCamera* camera : enabledCameras)
        if (!best || camera->Priority >= best->Priority) best = camera;
    return best;
}

CameraPose VirtualCamera::Track(float seconds) {
    Transform& transform = *GetTransform();
    if (Follow) {
        // The exchange stands first so that it runs even without damping.
        const bool isDamped = std::exchange(_hasTracked, true) && Damping > 0;
        // The result does not depend on the frame rate: with a damping of 1 s, a step of 0.5 s
        // leaves 0.1 of the way, and a second one leaves 0.1 of that, the same 0.01 as a single
        // step of 1 s.
        const float share = isDamped ? 1 - std::pow(DampingResidue, seconds / Damping) : 1;
        transform.SetPosition(Vector3::Lerp(transform.Position(), Follow->Position() + FollowOffset, share));
    }
    // Aims after the move, from the new position.
    if (LookAt) transform.LookAt(LookAt->Position() + LookAtOffset);
    return {transform.Position(), transform.Rotation(), FieldOfView};
}

void VirtualCamera::OnEnabled() {
    _hasTracked = false;
    enabledCameras.Add(this);
}

void VirtualCamera::OnDisabled() { enabledCameras.Remove(this); }

void VirtualCamera::Describe(TypeBuilder<VirtualCamera>& type) {
    type.Base<Component>()
        .Field("Priority", &VirtualCamera::Priority)
        .Field("FieldOfView", &VirtualCamera::FieldOfView)
        .Field("Follow", &VirtualCamera::Follow)
        .Field("FollowOffset", &VirtualCamera::FollowOffset)
        .Field("Damping", &VirtualCamera::Damping)
        .Field("LookAt", &VirtualCamera::LookAt)
        .Field("LookAtOffset", &VirtualCamera::LookAtOffset);
}

}  // namespace Tavo::inline Engine
