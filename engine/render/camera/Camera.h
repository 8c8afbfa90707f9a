#pragma once

#include <optional>

#include "engine/base/maths/Color.h"
#include "engine/base/maths/LayerMask.h"
#include "engine/base/maths/Matrix4x4.h"
#include "engine/base/maths/Rect.h"
#include "engine/render/camera/Frustum.h"
#include "engine/scene/Component.h"

namespace Tavo::inline Engine {

class RenderTexture;

/// What a camera draws over. `Skybox` is the background colour where the render settings have no sky.
enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };
TAVO_ENUM(CameraClearFlags, Skybox, SolidColor, Depth, Nothing)

/// Draws what lies along its object's forward axis.
///
/// Screen points are pixels from the bottom left, and viewport points run from 0 to 1. In both, z is the distance in
/// front of the camera in world units.
class Camera : public Component {
public:
    CameraClearFlags ClearFlags = CameraClearFlags::Skybox;
    Color BackgroundColor = {0.55f, 0.78f, 0.94f};
    LayerMask CullingMask = LayerMask::Everything();
    bool Orthographic = false;
    float OrthographicSize = 5;  ///< Half the height of the view.
    float FieldOfView = 60;      ///< Vertical, in degrees.
    /// On a screen narrower than this, a perspective view widens to keep the width that it has at this aspect, so
    /// that a tall window shows more above and below rather than less at the sides. 0 never widens.
    float NarrowestAspect = 0;
    float NearClipPlane = 0.3f;
    float FarClipPlane = 1000;
    Rect ViewportRect = {0, 0, 1, 1};     ///< Its share of the target.
    float Depth = 0;                      ///< Higher cameras are drawn later.
    Shared<RenderTexture> TargetTexture;  ///< Null for the screen.

    /// The enabled camera tagged "MainCamera", or else the oldest that draws to the screen; null if there is none.
    static Ref<Camera> Main();

    /// The viewport in the target's pixels.
    Rect PixelRect() const;
    int PixelHeight() const;

    /// Follows the viewport until it is set.
    float Aspect() const;
    void SetAspect(float aspect) { _aspect = aspect; }

    /// The vertical field of view that it draws with: `FieldOfView`, widened on a screen narrower than
    /// `NarrowestAspect`.
    float ShownFieldOfView() const;

    /// Follows the fields until it is set.
    Matrix4x4 ProjectionMatrix() const;
    void SetProjectionMatrix(const Matrix4x4& matrix) { _projection = matrix; }
    void ResetProjectionMatrix() { _projection.reset(); }

    /// Camera space has z forward, and ignores the object's scale.
    Matrix4x4 WorldToCameraMatrix() const;
    Matrix4x4 CameraToWorldMatrix() const;
    Frustum ViewFrustum() const { return Frustum(ProjectionMatrix() * WorldToCameraMatrix()); }

    Vector3 WorldToViewportPoint(const Vector3& point) const;
    Vector3 ViewportToWorldPoint(const Vector3& point) const;
    Vector3 ViewportToScreenPoint(const Vector3& point) const;
    Vector3 ScreenToViewportPoint(const Vector3& point) const;
    Vector3 WorldToScreenPoint(const Vector3& point) const {
        return ViewportToScreenPoint(WorldToViewportPoint(point));
    }
    Vector3 ScreenToWorldPoint(const Vector3& point) const {
        return ViewportToWorldPoint(ScreenToViewportPoint(point));
    }
    /// Rays start on the near plane.
    Ray ViewportPointToRay(const Vector2& point) const;
    Ray ScreenPointToRay(const Vector2& point) const {
        return ViewportPointToRay(ScreenToViewportPoint(Vector3(point)).XY());
    }

    /// Draws now, enabled or not.
    void Render();

    void OnEnabled() override;
    void OnDisabled() override;
    static void Describe(TypeBuilder<Camera>& type);

private:
    std::optional<float> _aspect;
    std::optional<Matrix4x4> _projection;
};

}  // namespace Tavo::inline Engine
