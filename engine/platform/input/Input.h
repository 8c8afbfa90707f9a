#pragma once

#include <string>
#include <string_view>

#include "engine/base/containers/List.h"
#include "engine/base/maths/Vector2.h"
#include "engine/platform/input/KeyCode.h"

namespace Tavo::inline Engine {

/// One step of typing: some text, or else a key that went down or repeated.
struct Keystroke {
    std::string Text;
    KeyCode Key = KeyCode::None;
};

/// The state of the pointer and the keys, which stands still for a whole frame.
///
/// The first finger and the mouse's left button are one primary pointer. `Is…` asks whether something is held, and
/// `Was…` whether it happened in this frame. A press and a release within one frame are both seen.
namespace Input {

/// In pixels from the screen's bottom left.
Vector2 PointerPosition();
bool IsPointerHeld();
bool WasPointerPressed();
bool WasPointerReleased();
/// Notches of the wheel in this frame; y is positive away from the user.
Vector2 ScrollDelta();

bool IsKeyHeld(KeyCode key);
bool WasKeyPressed(KeyCode key);
bool WasKeyReleased(KeyCode key);

/// The key of mouse button 0 (the primary pointer), 1 (right) or 2 (middle). Throws ArgumentError for other numbers.
KeyCode MouseButton(int number);

/// A named button stands for any of its keys: "Submit", "Cancel", "Jump" or "Fire". Any other name throws
/// ArgumentError.
bool IsButtonHeld(std::string_view name);
bool WasButtonPressed(std::string_view name);
bool WasButtonReleased(std::string_view name);

/// This frame's typing, in order.
const List<Keystroke>& Keystrokes();

// The window queues what the user does, and tests queue what they like.

void QueuePointerMove(Vector2 position);
/// Pressing a key that is held only repeats its keystroke.
void QueueKey(KeyCode key, bool isDown);
void QueueScroll(Vector2 delta);
void QueueText(std::string text);
/// Lets go of everything, as when the window loses focus and will not hear of the releases.
void QueueReleaseAll();

/// Applies the queue. What would blur this frame's picture waits for the next: a move after the pointer's press or
/// release, which would hide where that happened, and a second press of one key.
void BeginFrame();

}  // namespace Input

}  // namespace Tavo::inline Engine
