#include "framework/extension/rendering/CameraExtension.h"

#include "engine/base/Numeric.h"
#include "engine/base/maths/Mathf.h"
#include "engine/platform/window/Screen.h"
#include "engine/render/texture/RenderTexture.h"
#include "engine/scene/Transform.h"

namespace Tavo::Extension::inline CameraExtension {

namespace {

float HalfViewHeight(const Camera& camera, float distance) {
    return camera.Orthographic ? camera.OrthographicSize
                               : distance * std::tan(camera.ShownFieldOfView() * Mathf::Deg2Rad / 2);
}

/// Points a target somewhere else for as long as it lives.
class Redirection {
public:
    Redirection(Shared<RenderTexture>& target, Shared<RenderTexture> texture)
        : _target(target), _before(std::exchange(target, std::move(texture))) {}
    Redirection(const Redirection&) = delete;
    ~Redirection() { _target = std::move(_before); }

private:
    Shared<RenderTexture>& _target;
    Shared<RenderTexture> _before;
};

}  // namespace

Vector3 ScreenToWorldPointIgnoreDeep(Ref<Camera> camera, Vector3 position) {
    return camera->ScreenToWorldPoint(Vector3(position.XY(), camera->GetTransform()->Position().Z));
}

float MetersPerPixel(Ref<Camera> camera) { return 2 * camera->OrthographicSize / Screen::Size().Y; }
float PixelsPerMeter(Ref<Camera> camera) { return Screen::Size().Y * 0.5f / camera->OrthographicSize; }

float ScreenToWorldSize(Ref<Camera> camera, float pixelSize, float clipPlane) {
    return 2 * HalfViewHeight(*camera, clipPlane) * pixelSize / static_cast<float>(camera->PixelHeight());
}

float WorldToScreenSize(Ref<Camera> camera, float worldSize, float clipPlane) {
    return static_cast<float>(camera->PixelHeight()) * worldSize * 0.5f / HalfViewHeight(*camera, clipPlane);
}

Shared<Texture2D> Capture(Ref<Camera> camera) { return Capture(camera, {{}, Screen::Size()}); }

Shared<Texture2D> Capture(Ref<Camera> camera, Rect rect) {
    const auto picture = MakeShared<RenderTexture>(Screen::Width(), Screen::Height());
    const Redirection drawing(camera->TargetTexture, picture);
    camera->Render();

    const Redirection reading(RenderTexture::Active, picture);
    auto texture = MakeShared<Texture2D>(TruncateTo(rect.Width), TruncateTo(rect.Height), TextureFormat::RGB24, false);
    texture->ReadPixels(rect, 0, 0);
    texture->Apply();
    return texture;
}

Vector4 GetClipPlane(Ref<Camera> camera, Vector3 point, Vector3 normal) {
    const Matrix4x4 toCamera = camera->WorldToCameraMatrix();
    const Vector3 facing = toCamera.MultiplyVector(normal).Normalized();
    return Vector4(facing, -Vector3::Dot(toCamera.MultiplyPoint3x4(point), facing));
}

Vector4 GetZBufferParams(Ref<Camera> camera, bool isDepthReversed) {
    const float near = camera->NearClipPlane;
    const float far = camera->FarClipPlane;
    if (isDepthReversed) return {far / near - 1, 1, 1 / near - 1 / far, 1 / far};
    return {1 - far / near, far / near, 1 / far - 1 / near, 1 / near};
}

}  // namespace Tavo::Extension::inline CameraExtension
