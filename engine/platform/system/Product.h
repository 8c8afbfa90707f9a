#pragma once

namespace Tavo::inline Engine::Product {

inline constexpr const char* Name = "Furrow";
inline constexpr const char* Company = "Tavo";

/// The project's version, such as "1.0.0". The engine is released with the game and shares it.
const char* Version();

}  // namespace Tavo::inline Engine::Product
