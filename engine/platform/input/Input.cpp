/*
 * Turns queued input events into a picture that changes only in BeginFrame. The Queue functions
 * append events, and BeginFrame clears what belongs to the last frame and applies events from the
 * front until one refuses. The questions about keys, buttons and the pointer only read the
 * resulting sets, so BeginFrame has to run before them in each frame.
 */
#include "engine/platform/input/Input.h"

#include <bitset>
#include <deque>
#include <map>
#include <variant>

#include <fmt/format.h>

namespace Tavo::inline Engine::Input {

namespace {

using Keys = std::bitset<static_cast<std::size_t>(KeyCode::Count)>;

struct Move {
    Vector2 Position;
};
struct KeyChange {
    KeyCode Key;
    bool IsDown;
};
struct Scroll {
    Vector2 Delta;
};
struct Typing {
    std::string Text;
};
struct ReleaseAll {};

// A refused event stays at the front and holds back all behind it, so events never overtake each
// other.
std::deque<std::variant<Move, KeyChange, Scroll, Typing, ReleaseAll>> queue;
Keys held, pressed, released;
Vector2 pointerPosition, scrollDelta;
List<Keystroke> keystrokes;
// The transparent comparison lets `find` take a string_view without building a string.
const std::map<std::string, List<KeyCode>, std::less<>> buttons = {
    {"Submit", {KeyCode::Return}},
    {"Cancel", {KeyCode::Escape}},
    {"Jump", {KeyCode::Space}},
    {"Fire", {KeyCode::MouseLeft, KeyCode::LeftControl}},
};

// Guards the index into the sets: None, Count and anything outside them simply count as not held.
bool IsKey(KeyCode key) { return key > KeyCode::None && key < KeyCode::Count; }
bool Has(const Keys& keys, KeyCode key) { return IsKey(key) && keys[static_cast<std::size_t>(key)]; }

bool HasButton(const Keys& keys, std::string_view name) {
    const auto button = buttons.find(name);
    if (button == buttons.end()) throw ArgumentError(fmt::format("There is no button named \"{}\".", name));
    return std::ranges::any_of(button->second.Span(), [&](KeyCode key) { return Has(keys, key); });
}

// Each returns false when its event has to wait for the next frame.

bool Apply(const Move& move) {
    // After a press at (10, 10), a move to (50, 10) waits, so this frame still shows where the
    // press was. A move to the same place hides nothing and passes.
    if (move.Position != pointerPosition && (WasPointerPressed() || WasPointerReleased())) return false;
    pointerPosition = move.Position;
    return true;
}

bool Apply(const KeyChange& change) {
    const auto index = static_cast<std::size_t>(change.Key);
    // Of down, up, down in one frame, the first two apply and the third waits, as `released` is
    // already set. An up after a down never waits, so a quick tap shows in both sets.
    if (change.IsDown && released[index]) return false;
    // This comes before the check for a change, so a repeat of a held key types again. The mouse
    // buttons come last in KeyCode and type nothing.
    if (change.IsDown && change.Key < KeyCode::MouseLeft) keystrokes.Add({{}, change.Key});
    // Only a real change counts, so repeats do not look like new presses.
    if (held[index] != change.IsDown) (change.IsDown ? pressed : released)[index] = true;
    held[index] = change.IsDown;
    return true;
}

bool Apply(const Scroll& scroll) {
    scrollDelta += scroll.Delta;
    return true;
}

bool Apply(const Typing& typing) {
    keystrokes.Add({typing.Text});
    return true;
}

bool Apply(ReleaseAll) {
    // Has to precede the reset, which would lose the keys to report. Releases from earlier in the
    // frame are kept.
    released |= held;
    held.reset();
    return true;
}

}  // namespace

Vector2 PointerPosition() { return pointerPosition; }
bool IsPointerHeld() { return IsKeyHeld(KeyCode::MouseLeft); }
bool WasPointerPressed() { return WasKeyPressed(KeyCode::MouseLeft); }
bool WasPointerReleased() { return WasKeyReleased(KeyCode::MouseLeft); }
Vector2 ScrollDelta() { return scrollDelta; }

bool IsKeyHeld(KeyCode key) { return Has(held, key); }
bool WasKeyPressed(KeyCode key) { return Has(pressed, key); }
bool WasKeyReleased(KeyCode key) { return Has(released, key); }

KeyCode MouseButton(int number) {
    if (number < 0 || number > 2) throw ArgumentError(fmt::format("There is no mouse button {}.", number));
    // Relies on left, right and middle standing in this order in KeyCode: 2 gives MouseMiddle.
    return static_cast<KeyCode>(static_cast<int>(KeyCode::MouseLeft) + number);
}

bool IsButtonHeld(std::string_view name) { return HasButton(held, name); }
bool WasButtonPressed(std::string_view name) { return HasButton(pressed, name); }
bool WasButtonReleased(std::string_view name) { return HasButton(released, name); }

const List<Keystroke>& Keystrokes() { return keystrokes; }

void QueuePointerMove(Vector2 position) { queue.emplace_back(Move{position}); }
void QueueKey(KeyCode key, bool isDown) {
    // Apply indexes the sets with the key unchecked, so a key outside the range must not get into
    // the queue.
    if (IsKey(key)) queue.emplace_back(KeyChange{key, isDown});
}
void QueueScroll(Vector2 delta) { queue.emplace_back(Scroll{delta}); }
void QueueText(std::string text) { queue.emplace_back(Typing{std::move(text)}); }
void QueueReleaseAll() { queue.emplace_back(ReleaseAll{}); }

void BeginFrame() {
    pressed.reset();
    released.reset();
    scrollDelta = {};
    keystrokes.Clear();
    // An event waits only for a press or release of this frame, and those were just cleared, so
    // the first one in the queue is always applied.
    while (!queue.empty() && std::visit([](const auto& event) { return Apply(event); }, queue.front()))
        queue.pop_front();
}

}  // namespace Tavo::inline Engine::Input
