#pragma once

namespace Tavo::inline Engine {

namespace Interface {

/// Joins the frame and the renderer. Start-up calls it.
void Install();

/// Fits the canvases to the screen, and rebuilds the layout and the meshes that changed. Every frame does this before
/// it draws; call it to read the results sooner.
void Update();

}  // namespace Interface

void RegisterUITypes();

}  // namespace Tavo::inline Engine
