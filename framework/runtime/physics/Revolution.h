#pragma once

#include <optional>

#include "engine/scene/Script.h"

namespace Tavo::Physical {

/// Moves a transform round another on a curve: the distance between them at the start, scaled per axis.
class Revolution : public Script {
public:
    Ref<Engine::Transform> RevolutionTarget;  ///< The centre.
    Ref<Engine::Transform> RevolutionSelf;    ///< What moves.
    // The centre's offset from the target.
    float XDeviation = 0;
    float YDeviation = 0;
    float ZDeviation = 0;
    // How far the curve reaches along each axis, in units of the starting distance.
    float XRotateSpeed = 2;
    float YRotateSpeed = 2;
    float ZRotateSpeed = 2;
    float RevolutionSpeed = 50;  ///< Degrees per second.
    bool ShowGizmos = false;

    void OnCreated() override;
    void OnFrame() override;
    /// For an editor: the line to the target and the curve, as debug lines.
    void DrawGizmos();

    static void Describe(TypeBuilder<Revolution>& type);

private:
    void TakeRadius();
    Vector3 PointAt(float radians) const;

    /// Taken on creation, or once both transforms are there when one is missing then.
    std::optional<float> _radius;
    float _angle = 0;  ///< Degrees.
};

}  // namespace Tavo::Physical
