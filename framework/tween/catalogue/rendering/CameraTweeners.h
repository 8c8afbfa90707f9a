/*
 * Binds properties of a camera to tweeners. Each type names the member that is read and written,
 * and the factory lines at the end make the calls that play it. Field of view is the one kept
 * within a range.
 */
#pragma once

#include "engine/render/camera/Camera.h"
#include "framework/tween/catalogue/kinds/Factories.h"
#include "framework/tween/catalogue/kinds/Ranged.h"

namespace Tavo::Velora {

// Bound as a getter and setter pair, so each write runs SetAspect. The other types name a single
// member that serves both directions.
struct TweenCameraAspect : BoundTweener<Camera, &Camera::Aspect, &Camera::SetAspect> {};
struct TweenCameraColor : BoundTweener<Camera, &Camera::BackgroundColor> {};
struct TweenCameraFarClipPlane : BoundTweener<Camera, &Camera::FarClipPlane> {};
// Held within 0.00001 to 179, because a perspective projection has no finite scale at 0 degrees
// and collapses at 180.
struct TweenCameraFieldOfView : Ranged<BoundTweener<Camera, &Camera::FieldOfView>, Between{0.00001f, 179.0f}> {};
struct TweenCameraNearClipPlane : BoundTweener<Camera, &Camera::NearClipPlane> {};
struct TweenCameraOrthographicSize : BoundTweener<Camera, &Camera::OrthographicSize> {};
struct TweenCameraViewportRect : BoundTweener<Camera, &Camera::ViewportRect> {};

TAVO_TWEEN_FACTORY(TweenCameraAspect, Aspect, CameraExtension, TweenAspect)
TAVO_COLOR_TWEEN_FACTORY(TweenCameraColor, Color, CameraExtension, TweenColor)
TAVO_TWEEN_FACTORY(TweenCameraFarClipPlane, FarClipPlane, CameraExtension, TweenFarClipPlane)
TAVO_TWEEN_FACTORY(TweenCameraFieldOfView, FieldOfView, CameraExtension, TweenFieldOfView)
TAVO_TWEEN_FACTORY(TweenCameraNearClipPlane, NearClipPlane, CameraExtension, TweenNearClipPlane)
TAVO_TWEEN_FACTORY(TweenCameraOrthographicSize, Orthographic, CameraExtension, TweenOrthographic)
TAVO_TWEEN_FACTORY(TweenCameraViewportRect, Viewport, CameraExtension, TweenViewport)

}  // namespace Tavo::Velora
