#pragma once

#include "engine/scene/Transform.h"

namespace Tavo::Velora {

enum class TargetPositionMode { TransformPosition, CustomValue };
TAVO_ENUM(TargetPositionMode, TransformPosition, CustomValue)

/// A fixed point, or wherever a transform is when asked. Without its transform it is the origin.
struct TargetPositionData {
    TargetPositionMode Mode = TargetPositionMode::TransformPosition;
    Ref<Engine::Transform> Transform;
    Vector3 Position;

    TargetPositionData() = default;
    TargetPositionData(const Vector3& position) { SetPosition(position); }
    operator Vector3() const { return GetPosition(); }

    Vector3 GetPosition() const;
    TargetPositionData& SetPosition(const Vector3& position);
    TargetPositionData& SetTarget(Ref<Engine::Transform> transform);
    void Reset() { *this = {}; }

    static void Describe(TypeBuilder<TargetPositionData>& type);
};

enum class TargetDirectionMode { TransformForward, CustomValue };
TAVO_ENUM(TargetDirectionMode, TransformForward, CustomValue)

/// As an editing tool shows it.
constexpr std::string_view DisplayNameOf(TargetDirectionMode mode) {
    return mode == TargetDirectionMode::CustomValue ? "Custom Value" : "Transform Forward";
}

/// A fixed direction, or wherever a transform faces when asked. Without its transform it is the world's forward.
struct TargetDirectionData {
    TargetDirectionMode Mode = TargetDirectionMode::TransformForward;
    Ref<Engine::Transform> Transform;
    Vector3 Direction;

    TargetDirectionData() = default;
    TargetDirectionData(const Vector3& direction) : Mode(TargetDirectionMode::CustomValue), Direction(direction) {}
    operator Vector3() const { return GetDirection(); }

    Vector3 GetDirection() const;
    void Reset();

    static void Describe(TypeBuilder<TargetDirectionData>& type);
};

}  // namespace Tavo::Velora
