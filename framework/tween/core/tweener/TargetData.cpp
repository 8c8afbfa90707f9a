/*
 * Resolves a position or a direction from either a stored value or a transform, as `Mode` decides.
 * The transform is read anew on each request, so the result follows its movement.
 */
#include "framework/tween/core/tweener/TargetData.h"

namespace Tavo::Velora {

Vector3 TargetPositionData::GetPosition() const {
    // A custom value wins even when a transform is set: with `Position` (1, 2, 3) and the
    // transform at (5, 0, 0), the result is (1, 2, 3).
    if (Mode == TargetPositionMode::CustomValue) return Position;
    return Mode == TargetPositionMode::TransformPosition && Transform ? Transform->Position() : Vector3::Zero();
}

TargetPositionData& TargetPositionData::SetPosition(const Vector3& position) {
    Mode = TargetPositionMode::CustomValue;
    Position = position;
    return *this;
}

TargetPositionData& TargetPositionData::SetTarget(Ref<Engine::Transform> transform) {
    // `Position` is kept, so setting `Mode` back to `CustomValue` brings the old point back.
    Mode = TargetPositionMode::TransformPosition;
    Transform = transform;
    return *this;
}

void TargetPositionData::Describe(TypeBuilder<TargetPositionData>& type) {
    type.Field("Mode", &TargetPositionData::Mode)
        .Field("Transform", &TargetPositionData::Transform)
        .Field("Position", &TargetPositionData::Position);
}

Vector3 TargetDirectionData::GetDirection() const {
    if (Mode == TargetDirectionMode::CustomValue) return Direction;
    return Mode == TargetDirectionMode::TransformForward && Transform ? Transform->Forward() : Vector3::Forward();
}

void TargetDirectionData::Reset() {
    *this = {};
    // Has to follow the assignment, which overwrites `Direction` as well. It takes effect once
    // `Mode` becomes `CustomValue`.
    Direction = Vector3::Forward();
}

void TargetDirectionData::Describe(TypeBuilder<TargetDirectionData>& type) {
    type.Field("Mode", &TargetDirectionData::Mode)
        .Field("Transform", &TargetDirectionData::Transform)
        .Field("Direction", &TargetDirectionData::Direction);
}

}  // namespace Tavo::Velora
