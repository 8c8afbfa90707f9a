#pragma once

namespace Tavo::Game {

/// What the application itself announces on the event bus, beside `GameEvent` and `UIEvent`. It names no event yet;
/// its values have a dispatcher of their own, so none of them reaches a handler of the game's or the interface's
/// events of the same number.
enum class AppEvent {};

}  // namespace Tavo::Game
