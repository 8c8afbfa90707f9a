#pragma once

#include "game/ui/UIBaseOf.h"
#include "game/ui/pages/UIPage.h"

namespace Tavo::Game {

/// A page that exists once, and is found by `T::Ins()` as soon as the controller has registered it.
template <class T>
using UIPageOf = UIBaseOf<T, UIPage>;

}  // namespace Tavo::Game
