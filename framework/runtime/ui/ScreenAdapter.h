#pragma once

#include "engine/platform/window/Screen.h"
#include "engine/render/camera/Camera.h"

namespace Tavo::UI::ScreenAdapter {

/// An offset that was chosen for one ratio of width to height, for the screen's.
inline Vector3 OffsetWithScreen(Vector3 offset, float orginalRate) {
    const Vector2 screen = Screen::Size();
    return offset / orginalRate * (screen.X / screen.Y);
}

inline Vector3 OffsetWithViewport(Vector3 offset, Ref<Camera> uiCamera) {
    return uiCamera->ViewportToWorldPoint(offset);
}

}  // namespace Tavo::UI::ScreenAdapter
