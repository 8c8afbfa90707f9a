/*
 * Works out a camera's viewport, aspect and matrices from its fields and its object's position and
 * rotation, and converts points between world, viewport and screen. Nothing is cached, so a
 * changed field shows in the next call. The target's size and `ViewportRect` give the pixels,
 * these give the aspect, and the aspect shapes the projection that the point conversions use. An
 * aspect or projection that was set by hand cuts this chain at its place. Enabled cameras stand in
 * a list, which `Main` searches.
 */
#include "engine/render/camera/Camera.h"

#include "engine/base/Numeric.h"
#include "engine/platform/window/Screen.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/ActiveList.h"
#include "engine/render/Graphics.h"
#include "engine/render/texture/RenderTexture.h"
#include "engine/scene/SceneObject.h"

namespace Tavo::inline Engine {

Ref<Camera> Camera::Main() {
    Camera* fallback = nullptr;
    // A tagged camera wins wherever it stands in the list, even if it draws to a texture. The
    // fallback is the first one without a texture.
    for (Camera* camera : ActiveList<Camera>::Items()) {
        if (camera->GetSceneObject()->Tag() == "MainCamera") return camera;
        if (!fallback && !camera->TargetTexture) fallback = camera;
    }
    return fallback;
}

Rect Camera::PixelRect() const {
    const Vector2 size =
        TargetTexture ? Vector2(static_cast<float>(TargetTexture->Width()), static_cast<float>(TargetTexture->Height()))
                      : Screen::Size();
    // Clipping to the unit square keeps the viewport inside the target: x 0.5 with width 1 becomes
    // width 0.5, which on 800 pixels is 400 pixels starting at 400.
    const Rect share = Rect::Intersection(ViewportRect, {0, 0, 1, 1});
    return {Vector2::Scale(share.Position(), size), Vector2::Scale(share.Size(), size)};
}

int Camera::PixelHeight() const { return RoundTo(PixelRect().Height); }

float Camera::Aspect() const {
    const Rect pixels = PixelRect();
    // An empty viewport counts as square, which avoids a division by zero.
    return _aspect.value_or(pixels.Width > 0 && pixels.Height > 0 ? pixels.Width / pixels.Height : 1);
}

float Camera::ShownFieldOfView() const {
    const float aspect = Aspect();
    // An aspect of 0 or less can come from `SetAspect`, and must not reach the division below.
    if (aspect >= NarrowestAspect || aspect <= 0) return FieldOfView;
    // The tangent of the half angle grows as the aspect shrinks, so their product, the half width,
    // stays the same. With 60 degrees, a narrowest aspect of 1.6 and an aspect of 0.8, 0.577
    // doubles to 1.155, which gives about 98 degrees.
    const float halfHeight = std::tan(FieldOfView * Mathf::Deg2Rad / 2) * NarrowestAspect / aspect;
    return 2 * std::atan(halfHeight) * Mathf::Rad2Deg;
}

Matrix4x4 Camera::ProjectionMatrix() const {
    // A matrix that was set replaces everything below, `Orthographic` included.
    if (_projection) return *_projection;
    // Perspective breaks down at an angle of 0 or 180 degrees and at a near plane of 0, so both
    // are held off these values. The orthographic branch takes its planes as they are.
    if (!Orthographic)
        return Matrix4x4::Perspective(Mathf::Clamp(ShownFieldOfView(), 1e-5f, 179.0f), Aspect(),
                                      std::max(NearClipPlane, 1e-3f), FarClipPlane);
    const float halfWidth = OrthographicSize * Aspect();
    return Matrix4x4::Ortho(-halfWidth, halfWidth, -OrthographicSize, OrthographicSize, NearClipPlane, FarClipPlane);
}

Matrix4x4 Camera::WorldToCameraMatrix() const {
    // The right factor acts first: the position is taken away, then the rotation undone.
    return Matrix4x4::Rotate(Quaternion::Inverse(GetTransform()->Rotation())) *
           Matrix4x4::Translate(-GetTransform()->Position());
}

Matrix4x4 Camera::CameraToWorldMatrix() const {
    return Matrix4x4::TRS(GetTransform()->Position(), GetTransform()->Rotation(), Vector3::One());
}

Vector3 Camera::WorldToViewportPoint(const Vector3& point) const {
    const Vector3 local = WorldToCameraMatrix().MultiplyPoint3x4(point);
    const Vector4 clip = ProjectionMatrix() * Vector4(local, 1);
    // A point level with the camera has no place in a perspective view, and dividing by its W
    // would give infinities.
    if (clip.W == 0) return Vector3::Zero();
    // X and y go from -1 to 1 over to 0 to 1. Z comes from camera space, not from clip space, so
    // that it stays a distance.
    return Vector3((clip.XY() / clip.W + Vector2::One()) / 2, local.Z);
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& point) const {
    // All points of one pixel lie on a line, whatever the projection.
    const Matrix4x4 unproject = ProjectionMatrix().Inverse();
    const Vector2 at = point.XY() * 2 - Vector2::One();
    // Clip depths -1 and 0 give two camera-space points on the pixel's line. The slope is how far
    // x and y move for each unit of z, and leads from there to the z asked for. With x 0.15 at z
    // 0.3 and a slope of 0.5, z 10 gives x 5.
    const Vector3 near = unproject.MultiplyPoint(Vector3(at, -1));
    const Vector3 further = unproject.MultiplyPoint(Vector3(at, 0));
    const Vector2 slope = (further - near).XY() / (further.Z - near.Z);
    return CameraToWorldMatrix().MultiplyPoint3x4(Vector3(near.XY() + slope * (point.Z - near.Z), point.Z));
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& point) const {
    const Rect pixels = PixelRect();
    return Vector3(pixels.Position() + Vector2::Scale(point.XY(), pixels.Size()), point.Z);
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& point) const {
    const Rect pixels = PixelRect();
    return {(point.X - pixels.X) / pixels.Width, (point.Y - pixels.Y) / pixels.Height, point.Z};
}

Ray Camera::ViewportPointToRay(const Vector2& point) const {
    // Two points of the pixel's line give the direction, so this also holds for orthographic
    // views, whose rays are parallel and do not meet at the camera.
    const Vector3 origin = ViewportToWorldPoint(Vector3(point, NearClipPlane));
    return {origin, ViewportToWorldPoint(Vector3(point, NearClipPlane + 100)) - origin};
}

void Camera::Render() { Graphics::RenderCamera(*this); }

void Camera::OnEnabled() { ActiveList<Camera>::Add(this); }
void Camera::OnDisabled() { ActiveList<Camera>::Remove(this); }

void Camera::Describe(TypeBuilder<Camera>& type) {
    // `Aspect` is registered with its setter, so writing it by name fixes the ratio, just as
    // `SetAspect` does.
    type.Base<Component>()
        .Field("ClearFlags", &Camera::ClearFlags)
        .Field("BackgroundColor", &Camera::BackgroundColor)
        .Field("CullingMask", &Camera::CullingMask)
        .Field("Orthographic", &Camera::Orthographic)
        .Field("OrthographicSize", &Camera::OrthographicSize)
        .Field("FieldOfView", &Camera::FieldOfView)
        .Field("NarrowestAspect", &Camera::NarrowestAspect)
        .Field("NearClipPlane", &Camera::NearClipPlane)
        .Field("FarClipPlane", &Camera::FarClipPlane)
        .Field("ViewportRect", &Camera::ViewportRect)
        .Field("Depth", &Camera::Depth)
        .Field("TargetTexture", &Camera::TargetTexture)
        .Property("Aspect", &Camera::Aspect, &Camera::SetAspect);
}

}  // namespace Tavo::inline Engine
