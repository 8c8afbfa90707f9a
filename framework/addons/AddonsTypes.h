#pragma once

namespace Tavo {

/// Registers the add-on modules' classes and their start-up hooks.
void RegisterAddonsTypes();

}  // namespace Tavo
