#pragma once

#include "engine/base/maths/Matrix4x4.h"
#include "engine/scene/Script.h"

namespace Tavo::inline Engine {
class Camera;
}

namespace Tavo::Util {

/// Blends a camera between perspective and orthographic over `ProjectionChangeTime` when asked to, and leaves it in
/// the other projection with that projection's own matrix.
class CameraProjectionChange : public Script {
public:
    Ref<Engine::Camera> Camera;         ///< Its own object's, taken on creation.
    float ProjectionChangeTime = 0.5f;  ///< Seconds of scaled time.
    /// Set it to switch. It is cleared when the change starts; a request during a change is dropped.
    bool ChangeProjection = false;

    /// Row by row; the factor is clamped to 0..1.
    static Matrix4x4 MatrixLerp(const Matrix4x4& from, const Matrix4x4& to, float t);

    void OnCreated() override;
    void OnFrame() override;
    void OnLateFrame() override;

    static void Describe(TypeBuilder<CameraProjectionChange>& type);

private:
    bool _changing = false;
    float _t = 0;
};

}  // namespace Tavo::Util
