#pragma once

namespace Tavo::inline Engine {

void RegisterAnimationTypes();

/// Has animators, clip players and camera brains updated in every frame.
void StartAnimation();

}  // namespace Tavo::inline Engine
