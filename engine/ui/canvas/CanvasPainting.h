#pragma once

namespace Tavo::inline Engine {

class Camera;
class Painter;

// Graphics that follow each other share a draw call until the picture, the material or the mask changes. Text and
// plain or rounded panels need no picture, so they join any batch.

void PaintOverlayCanvases(Painter& painter);
void PaintCanvasesOf(Camera& camera, Painter& painter);

}  // namespace Tavo::inline Engine
