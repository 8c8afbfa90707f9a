#pragma once

#include "engine/scene/Transform.h"

namespace Tavo::Game {

/// Where a transform was at one moment.
class TransformData {
public:
    Ref<Engine::Transform> Transform;
    Vector3 Position;
    Vector3 EulerAngles;
    Vector3 LocalPosition;
    Vector3 LocalEulerAngles;
    Vector3 LocalScale;

    TransformData() = default;
    explicit TransformData(Ref<Engine::Transform> transform) { CopyForm(transform); }
    static TransformData Create(Ref<Engine::Transform> transform) { return TransformData(transform); }

    /// Takes the snapshot again, and remembers that transform.
    void CopyForm(Ref<Engine::Transform> transform);

    // These go by the world's position and rotation or by the local ones, and always by the local scale.
    void CopyTo(Ref<Engine::Transform> transform, bool isWorld) const;
    bool IsDifferent(Ref<Engine::Transform> transform, bool isWorld) const;
    bool IsDifferent(bool isWorld) const { return IsDifferent(Transform, isWorld); }
};

}  // namespace Tavo::Game
