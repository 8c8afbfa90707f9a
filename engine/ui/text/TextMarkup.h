#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/maths/Color.h"

namespace Tavo::inline Engine {

struct CharacterStyle {
    float Size = 0;
    bool IsBold = false;
    bool IsItalic = false;
    std::optional<Engine::Color> Color;  ///< Nothing for the label's own.
};

struct StyledCharacter {
    char32_t Code = 0;
    CharacterStyle Style;
};

/// The characters of a text. With `hasMarkup`, the tags `<b>`, `<i>`, `<size=40>`, `<size=150%>` and `<color=#RRGGBB>`
/// and their closing tags change the style and are left out. Anything else between angle brackets is plain text.
std::vector<StyledCharacter> ParseMarkup(std::string_view text, const CharacterStyle& style, bool hasMarkup);

}  // namespace Tavo::inline Engine
