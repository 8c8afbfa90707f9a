#pragma once

namespace Tavo::inline Engine {

void RegisterPhysicsTypes();

/// Has both worlds simulated in every physics step.
void StartPhysics();

}  // namespace Tavo::inline Engine
