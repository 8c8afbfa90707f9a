#pragma once

#include <string_view>

namespace Tavo::inline Engine {

/// A key that types a character has the code of that character, unshifted.
enum class KeyCode {
    // clang-format off
    None = 0, Backspace = 8, Tab = 9, Return = 13, Escape = 27, Space = ' ', Delete = 127,
    Digit0 = '0', Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    A = 'a', B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Up = 128, Down, Left, Right, Insert, Home, End, PageUp, PageDown,
    LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    MouseLeft, MouseRight, MouseMiddle,
    Count
    // clang-format on
};

/// The key of a name such as "a", "7", "space", "escape", "left shift" or "f1", in any case.
/// Throws ArgumentError for any other name.
KeyCode KeyCodeOf(std::string_view name);

}  // namespace Tavo::inline Engine
