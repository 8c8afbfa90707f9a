#pragma once

#include "engine/reflect/EnumNames.h"
#include "engine/scene/Script.h"

namespace Tavo::Util {

/// Keeps its object at an offset from a target and turns it as its mode says, smoothly or at a set speed.
/// With no target, or a destroyed one, it stands still.
class CameraFollow : public Script {
public:
    enum class UpdateType { Frame = 0, LateFrame = 1, PhysicsStep = 2 };
    friend TAVO_ENUM(UpdateType, Frame, LateFrame, PhysicsStep)
    /// `Lerp` covers a share of the way each step; `MoveTowards` a distance.
    enum class InterpolationType { Lerp = 0, MoveTowards = 1 };
    friend TAVO_ENUM(InterpolationType, Lerp, MoveTowards)
    /// Where the goal angles come from: `Rotation` itself, looking at the target, or the target's own angles; the
    /// last two add `Rotation`.
    enum class RotateType { Normal = 0, LookAtTarget = 1, KeepTargetForward = 2 };
    friend TAVO_ENUM(RotateType, Normal, LookAtTarget, KeepTargetForward)

    Ref<Engine::Transform> Target;
    UpdateType UpdateMode = UpdateType::PhysicsStep;
    Vector3 Position;  ///< Added to the target's position.
    InterpolationType MoveInterpolationMode = InterpolationType::Lerp;
    // An axis that is off keeps its coordinate.
    bool EnablePosX = true;
    bool EnablePosY = true;
    bool EnablePosZ = true;
    /// The share of the way per second for `Lerp`, the distance per second for `MoveTowards`.
    float MoveSpeed = 0;
    Vector3 Rotation;  ///< Degrees.
    RotateType RotateMode = RotateType::Normal;
    InterpolationType RotateInterpolationMode = InterpolationType::Lerp;
    bool EnableRotX = true;
    bool EnableRotY = true;
    bool EnableRotZ = true;
    /// As `MoveSpeed`, in degrees for `MoveTowards`, which turns the angles as numbers, never across 360.
    float RotateSpeed = 0;

    /// One step of that length.
    virtual void UpdateInternal(float deltaTime);

    void OnFrame() override;
    void OnLateFrame() override;
    void OnPhysicsStep() override;
    /// For an editor: after a setting changes, a whole second's step shows where it leads.
    void OnValidate();

    static void Describe(TypeBuilder<CameraFollow>& type);
};

}  // namespace Tavo::Util
