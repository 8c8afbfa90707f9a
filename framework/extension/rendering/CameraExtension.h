#pragma once

#include "engine/render/camera/Camera.h"
#include "engine/render/texture/Texture2D.h"

namespace Tavo::Extension::inline CameraExtension {

/// Takes the camera's own world z for the depth.
Vector3 ScreenToWorldPointIgnoreDeep(Ref<Camera> camera, Vector3 position);

// For an orthographic camera that fills the screen.
float MetersPerPixel(Ref<Camera> camera);
float PixelsPerMeter(Ref<Camera> camera);

// `clipPlane` is the distance from a perspective camera at which the size is measured.
float ScreenToWorldSize(Ref<Camera> camera, float pixelSize, float clipPlane);
float WorldToScreenSize(Ref<Camera> camera, float worldSize, float clipPlane);

/// What the camera would draw on the screen, or on that part of it, in a new opaque texture.
Shared<Texture2D> Capture(Ref<Camera> camera);
Shared<Texture2D> Capture(Ref<Camera> camera, Rect rect);

/// A world plane in camera space: its normal, and in w its distance.
Vector4 GetClipPlane(Ref<Camera> camera, Vector3 point, Vector3 normal);
/// For a stored depth d, the distance is 1 / (z * d + w), and its share of the far plane's 1 / (x * d + y).
Vector4 GetZBufferParams(Ref<Camera> camera, bool isDepthReversed = false);

}  // namespace Tavo::Extension::inline CameraExtension
