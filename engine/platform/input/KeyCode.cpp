/*
 * Finds the KeyCode for a key's name or for SDL's code. Both searches treat printable characters
 * and function keys by arithmetic, and look up the rest in one shared table.
 */
#include "engine/platform/input/KeyCode.h"

#include <fmt/format.h>

#include "engine/base/Error.h"
#include "engine/platform/input/backend/KeyTable.h"

namespace Tavo::inline Engine {

namespace {

struct NamedKey {
    KeyCode Key;
    const char* Name;
    SDL_Keycode Native;
};

// A key may have several rows, as Return does for "return" and "enter". Both searches take the
// first row that matches.
constexpr NamedKey NamedKeys[] = {
    {KeyCode::Backspace, "backspace", SDLK_BACKSPACE},
    {KeyCode::Tab, "tab", SDLK_TAB},
    {KeyCode::Return, "return", SDLK_RETURN},
    {KeyCode::Return, "enter", SDLK_KP_ENTER},
    {KeyCode::Escape, "escape", SDLK_ESCAPE},
    {KeyCode::Escape, "back", SDLK_AC_BACK},
    {KeyCode::Space, "space", SDLK_SPACE},
    {KeyCode::Delete, "delete", SDLK_DELETE},
    {KeyCode::Up, "up", SDLK_UP},
    {KeyCode::Down, "down", SDLK_DOWN},
    {KeyCode::Left, "left", SDLK_LEFT},
    {KeyCode::Right, "right", SDLK_RIGHT},
    {KeyCode::Insert, "insert", SDLK_INSERT},
    {KeyCode::Home, "home", SDLK_HOME},
    {KeyCode::End, "end", SDLK_END},
    {KeyCode::PageUp, "page up", SDLK_PAGEUP},
    {KeyCode::PageDown, "page down", SDLK_PAGEDOWN},
    {KeyCode::LeftShift, "left shift", SDLK_LSHIFT},
    {KeyCode::RightShift, "right shift", SDLK_RSHIFT},
    {KeyCode::LeftControl, "left ctrl", SDLK_LCTRL},
    {KeyCode::RightControl, "right ctrl", SDLK_RCTRL},
    {KeyCode::LeftAlt, "left alt", SDLK_LALT},
    {KeyCode::RightAlt, "right alt", SDLK_RALT},
};

constexpr int FunctionKeyCount = 12;

// Needs F1 to F12 to be consecutive in KeyCode.
KeyCode FunctionKey(int index) { return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + index); }
// Leaves out space (32) and delete (127), which have rows in the table.
bool IsPrintable(int code) { return code > ' ' && code < 127; }

}  // namespace

KeyCode KeyCodeOf(std::string_view name) {
    std::string lower(name);
    for (char& c : lower) c = static_cast<char>(SDL_tolower(c));
    // The character is the code: "A" becomes 'a', which is KeyCode::A. A lone "f" ends here, too,
    // and is not taken for a function key.
    if (lower.size() == 1 && IsPrintable(lower[0])) return static_cast<KeyCode>(lower[0]);
    for (const NamedKey& row : NamedKeys)
        if (lower == row.Name) return row.Key;
    // Index 0 is "f1" and index 11 is "f12".
    for (int index = 0; index < FunctionKeyCount; ++index)
        if (lower == fmt::format("f{}", index + 1)) return FunctionKey(index);
    throw ArgumentError(fmt::format("There is no key named \"{}\".", name));
}

KeyCode KeyCodeOfNative(SDL_Keycode native) {
    // SDL also gives printable keys the code of their unshifted character.
    if (IsPrintable(native)) return static_cast<KeyCode>(native);
    // SDL's codes for these keys are consecutive as well: SDLK_F3 lies 2 after SDLK_F1 and gives
    // F3.
    if (native >= SDLK_F1 && native <= SDLK_F12) return FunctionKey(native - SDLK_F1);
    for (const NamedKey& row : NamedKeys)
        if (native == row.Native) return row.Key;
    return KeyCode::None;
}

}  // namespace Tavo::inline Engine
