#pragma once

#include <filesystem>

#include "engine/base/maths/Vector2.h"
#include "engine/base/object/Multicast.h"
#include "engine/render/Painter.h"
#include "engine/render/image/Bitmap.h"

namespace Tavo::inline Engine {

class Camera;

/// What one picture cost.
struct RenderStats {
    int DrawCalls = 0;  ///< Of the cameras and the overlay.
    int Triangles = 0;
    int ShadowDrawCalls = 0;
    int ShadowTriangles = 0;
};

/// Turns the scene into pictures. Nothing touches the graphics driver until one is asked for. Main thread only.
namespace Graphics {

/// Has every frame from now on draw into the window, while one is open and not minimised. Start-up calls it once.
void Install();

/// Draws every enabled camera, in order of depth, and then the overlay, into the window.
void RenderFrame();
/// Draws one camera into its target texture, or else into the window.
void RenderCamera(Camera& camera);
/// Draws what `RenderFrame` does, with smoothed edges, into an image of the screen's size. It needs no window or
/// display.
Bitmap Screenshot();
/// Writes a screenshot as a PNG.
void SaveScreenshot(const std::filesystem::path& file);

/// Of the last frame, screenshot or `Camera::Render`.
const RenderStats& Stats();

/// Raised after each camera has drawn the scene. Batches are in world space and hidden by what stands before them.
Multicast<void(Camera&, Painter&)>& AfterCamera();
/// Raised after all cameras. Batches are in screen pixels from the bottom left; depth is ignored.
Multicast<void(Painter&)>& Overlay();

/// Cameras draw to the screen at this share of its width and height, from 0.1 to 1. The overlay stays sharp.
Vector2 RenderScale();
void SetRenderScale(float width, float height);

}  // namespace Graphics
}  // namespace Tavo::inline Engine
