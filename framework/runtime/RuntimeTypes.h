#pragma once

namespace Tavo {

/// Registers the classes of this folder that assets may name, and adds the start-up hooks that make the hosts of the
/// event bus and the main-thread dispatcher. Call it once, before the first scene loads.
void RegisterRuntimeTypes();

}  // namespace Tavo
