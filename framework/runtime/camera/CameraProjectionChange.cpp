#include "framework/runtime/camera/CameraProjectionChange.h"

#include <algorithm>
#include <cmath>

#include "engine/render/camera/Camera.h"

namespace Tavo::Util {

Matrix4x4 CameraProjectionChange::MatrixLerp(const Matrix4x4& from, const Matrix4x4& to, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    const auto row = [&](int index) { return from.GetRow(index) + (to.GetRow(index) - from.GetRow(index)) * t; };
    return Matrix4x4(row(0), row(1), row(2), row(3)).Transpose();
}

void CameraProjectionChange::OnCreated() { Camera = GetComponent<Engine::Camera>(); }

void CameraProjectionChange::OnFrame() {
    if (_changing) {
        ChangeProjection = false;
    } else if (ChangeProjection) {
        // Cleared here too, or a change that ends within its first frame would start again at once.
        ChangeProjection = false;
        _changing = true;
        _t = 0;
    }
}

void CameraProjectionChange::OnLateFrame() {
    if (!_changing) return;
    const bool orthographic = Camera->Orthographic;
    const Matrix4x4 current = Camera->ProjectionMatrix();
    Camera->Orthographic = !orthographic;
    Camera->ResetProjectionMatrix();
    const Matrix4x4 other = Camera->ProjectionMatrix();
    Camera->Orthographic = orthographic;
    _t += Time::DeltaTime() / ProjectionChangeTime;
    if (_t < 1) {
        // Each step starts from the last one's matrix, so the blend runs ahead of the plain factor.
        Camera->SetProjectionMatrix(MatrixLerp(current, other, orthographic ? _t * _t : std::sqrt(_t)));
        return;
    }
    _changing = false;
    Camera->Orthographic = !orthographic;
    Camera->ResetProjectionMatrix();
}

void CameraProjectionChange::Describe(TypeBuilder<CameraProjectionChange>& type) {
    type.Base<Script>()
        .Field("Camera", &CameraProjectionChange::Camera)
        .Field("ProjectionChangeTime", &CameraProjectionChange::ProjectionChangeTime)
        .Field("ChangeProjection", &CameraProjectionChange::ChangeProjection);
}

}  // namespace Tavo::Util
