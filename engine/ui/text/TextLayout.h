#pragma once

#include <string_view>
#include <vector>

#include "engine/base/maths/Rect.h"
#include "engine/ui/text/Font.h"
#include "engine/ui/text/TextMarkup.h"

namespace Tavo::inline Engine {

struct TextSettings {
    CharacterStyle Style;
    bool HasMarkup = true;
    float WrapWidth = Mathf::Infinity;
    float LineHeight = 1;        ///< As a multiple of the font's.
    float CharacterSpacing = 0;  ///< This and the next two are in ems.
    float WordSpacing = 0;
    float ParagraphSpacing = 0;
};

/// A text broken into lines, at spaces and between Chinese characters where it can be. Line feeds and spaces count as
/// characters, and tags do not.
class TextLayout {
public:
    struct Character {
        const Engine::Glyph* Glyph = nullptr;
        CharacterStyle Style;
        float X = 0;  ///< Of the pen, from the start of the line.
        float Advance = 0;
    };

    struct Line {
        int First = 0;
        int End = 0;
        float Width = 0;     ///< Without the blanks at its end.
        float Baseline = 0;  ///< This and the next are measured down from the top of the text.
        float Bottom = 0;
    };

    TextLayout() = default;
    TextLayout(std::string_view text, const TextSettings& settings);

    const std::vector<Character>& Characters() const { return _characters; }
    /// At least one, even for an empty text.
    const std::vector<Line>& Lines() const { return _lines; }
    Vector2 Size() const { return _size; }
    /// Whether a word was too long for a line of its own.
    bool SplitsWords() const { return _splitsWords; }

private:
    int FindLineEnd(int first, float width);
    void AddLine(int first, int end, const TextSettings& settings);

    std::vector<Character> _characters;
    std::vector<Line> _lines;
    Vector2 _size;
    bool _splitsWords = false;
};

}  // namespace Tavo::inline Engine
