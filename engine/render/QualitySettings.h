#pragma once

#include <string>

#include "engine/base/containers/List.h"

/// Named levels of picture quality, from the cheapest to the finest; the finest is the start. A level sets the share
/// of the screen that cameras draw at (`Graphics::SetRenderScale`).
namespace Tavo::inline Engine::QualitySettings {

const List<std::string>& Names();
int Level();
/// Clamped to the levels there are.
void SetLevel(int level);
inline void IncreaseLevel() { SetLevel(Level() + 1); }
inline void DecreaseLevel() { SetLevel(Level() - 1); }

}  // namespace Tavo::inline Engine::QualitySettings
