#pragma once

namespace Tavo::Velora {

/// Lets assets name the players and every tweener. Tweens that code plays do not need it.
void RegisterTweenTypes();

}  // namespace Tavo::Velora
