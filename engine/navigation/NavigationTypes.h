#pragma once

namespace Tavo::inline Engine {

void RegisterNavigationTypes();

/// Has the agents moved in every frame.
void StartNavigation();

}  // namespace Tavo::inline Engine
