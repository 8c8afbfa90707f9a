/*
 * Enters the camera tweeners in the registry under the group Camera, pairing each type with a
 * label. Nothing is played from here; a tweener added to the header needs its own entry in this
 * list to be registered.
 */
#include "framework/tween/catalogue/rendering/CameraTweeners.h"

#include "framework/tween/catalogue/Families.h"
#include "framework/tween/core/tweener/TweenerAttribute.h"

namespace Tavo::Velora {

void RegisterCameraTweeners() {
    // clang-format off
    RegisterTweeners("Camera", {
        {TypeOf<TweenCameraAspect>(), "Aspect"},
        {TypeOf<TweenCameraColor>(), "Color"},
        {TypeOf<TweenCameraFarClipPlane>(), "Far Clip Plane"},
        {TypeOf<TweenCameraFieldOfView>(), "Field Of View"},
        {TypeOf<TweenCameraNearClipPlane>(), "Near Clip Plane"},
        {TypeOf<TweenCameraOrthographicSize>(), "Orthographic Size"},
        {TypeOf<TweenCameraViewportRect>(), "Viewport Rect"},
    });
    // clang-format on
}

}  // namespace Tavo::Velora
