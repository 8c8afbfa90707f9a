#include "framework/runtime/camera/CameraFollow.h"

#include <algorithm>

#include "engine/scene/Transform.h"

namespace Tavo::Util {
namespace {

Vector3 Approach(CameraFollow::InterpolationType mode, Vector3 current, Vector3 goal, float step) {
    switch (mode) {
        case CameraFollow::InterpolationType::MoveTowards: return Vector3::MoveTowards(current, goal, step);
        case CameraFollow::InterpolationType::Lerp: return current + (goal - current) * std::clamp(step, 0.0f, 1.0f);
    }
    return goal;
}

Vector3 Masked(Vector3 wanted, Vector3 current, bool x, bool y, bool z) {
    return {x ? wanted.X : current.X, y ? wanted.Y : current.Y, z ? wanted.Z : current.Z};
}

}  // namespace

void CameraFollow::UpdateInternal(float deltaTime) {
    if (!Target) return;
    const Ref<Engine::Transform> self = GetTransform();

    const Vector3 current = self->Position();
    const Vector3 goal = Target->Position() + Position;
    const Vector3 moved = Approach(MoveInterpolationMode, current, goal, MoveSpeed * deltaTime);
    self->SetPosition(Masked(moved, current, EnablePosX, EnablePosY, EnablePosZ));

    const Vector3 angles = self->EulerAngles();
    Vector3 goalAngles = angles;
    switch (RotateMode) {
        case RotateType::Normal: goalAngles = Rotation; break;
        case RotateType::LookAtTarget:
            goalAngles = Quaternion::LookRotation(Target->Position() - self->Position()).EulerAngles() + Rotation;
            break;
        case RotateType::KeepTargetForward: goalAngles = Target->EulerAngles() + Rotation; break;
    }
    const float step = RotateSpeed * deltaTime;
    Vector3 turned = goalAngles;
    switch (RotateInterpolationMode) {
        case InterpolationType::MoveTowards: turned = Vector3::MoveTowards(angles, goalAngles, step); break;
        case InterpolationType::Lerp:
            turned = Quaternion::Lerp(self->Rotation(), Quaternion::Euler(goalAngles), std::clamp(step, 0.0f, 1.0f))
                         .EulerAngles();
            break;
    }
    self->SetEulerAngles(Masked(turned, angles, EnableRotX, EnableRotY, EnableRotZ));
}

void CameraFollow::OnFrame() {
    if (UpdateMode == UpdateType::Frame) UpdateInternal(Time::DeltaTime());
}

void CameraFollow::OnLateFrame() {
    if (UpdateMode == UpdateType::LateFrame) UpdateInternal(Time::DeltaTime());
}

void CameraFollow::OnPhysicsStep() {
    if (UpdateMode == UpdateType::PhysicsStep) UpdateInternal(Time::FixedDeltaTime);
}

void CameraFollow::OnValidate() {
    if (Target) UpdateInternal(1);
}

void CameraFollow::Describe(TypeBuilder<CameraFollow>& type) {
    type.Base<Script>()
        .Field("Target", &CameraFollow::Target)
        .Field("UpdateMode", &CameraFollow::UpdateMode)
        .Field("Position", &CameraFollow::Position)
        .Field("MoveInterpolationMode", &CameraFollow::MoveInterpolationMode)
        .Field("EnablePosX", &CameraFollow::EnablePosX)
        .Field("EnablePosY", &CameraFollow::EnablePosY)
        .Field("EnablePosZ", &CameraFollow::EnablePosZ)
        .Field("MoveSpeed", &CameraFollow::MoveSpeed)
        .Field("Rotation", &CameraFollow::Rotation)
        .Field("RotateMode", &CameraFollow::RotateMode)
        .Field("RotateInterpolationMode", &CameraFollow::RotateInterpolationMode)
        .Field("EnableRotX", &CameraFollow::EnableRotX)
        .Field("EnableRotY", &CameraFollow::EnableRotY)
        .Field("EnableRotZ", &CameraFollow::EnableRotZ)
        .Field("RotateSpeed", &CameraFollow::RotateSpeed);
}

}  // namespace Tavo::Util
