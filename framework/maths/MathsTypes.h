#pragma once

namespace Tavo::Maths {

/// Registers the classes of this folder that assets may name. Call it once, before the first scene loads.
void RegisterMathsTypes();

}  // namespace Tavo::Maths
