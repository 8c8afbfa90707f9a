#pragma once

namespace Tavo::Velora {

/// Lets assets write an animation briefly, leaving out what follows from the rest. docs/tweens.md has the rules.
void AddAnimationForm();

}  // namespace Tavo::Velora
