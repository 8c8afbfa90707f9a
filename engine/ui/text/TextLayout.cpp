/*
 * Turns a styled text into placed characters and measured lines. The constructor first settles the
 * glyph, style and advance of every character, then alternates between FindLineEnd, which picks
 * where a line stops, and AddLine, which places its characters. Lines have to be added from top to
 * bottom, since each takes its top from the one before. Their ranges are half open and join up, so
 * every character, line feeds included, belongs to exactly one line.
 */
#include "engine/ui/text/TextLayout.h"

namespace Tavo::inline Engine {

namespace {

/// A box sized from a text's own width must hold that text, rounding or not.
constexpr float WrapTolerance = 0.01f;

bool IsBlank(char32_t code) { return code <= ' '; }
bool IsIdeograph(char32_t code) { return (code >= 0x3040 && code <= 0x9FFF) || (code >= 0xF900 && code <= 0xFAFF); }
bool IsWidePunctuation(char32_t code) {
    return (code >= 0x3000 && code <= 0x303F) || (code >= 0xFF01 && code <= 0xFF1F);
}

// Closing marks such as a wide full stop must not start a line, so `after` is tested first and
// overrules the rest.
bool CanBreakBetween(char32_t before, char32_t after) {
    if (IsWidePunctuation(after)) return false;
    return IsBlank(before) || IsIdeograph(before) || IsWidePunctuation(before) || IsIdeograph(after);
}

}  // namespace

TextLayout::TextLayout(std::string_view text, const TextSettings& settings) {
    for (const auto& [code, style] : ParseMarkup(text, settings.Style, settings.HasMarkup)) {
        const Glyph& glyph = Font::GlyphOf(code, style.IsBold);
        const float spacing = settings.CharacterSpacing + (code == ' ' ? settings.WordSpacing : 0);
        // Spacing is in ems, so it grows with the character: an advance of 0.5 with 0.1 of spacing
        // at size 20 moves the pen by 12.
        _characters.push_back({&glyph, style, 0, code == '\n' ? 0 : (glyph.Advance + spacing) * style.Size});
    }
    const int count = static_cast<int>(_characters.size());
    for (int first = 0; first < count; first = _lines.back().End)
        AddLine(first, FindLineEnd(first, settings.WrapWidth), settings);
    // A final line feed opens one more, empty line: "a\n" gives the ranges 0 to 2 and 2 to 2.
    if (count == 0 || _characters.back().Glyph->Code == '\n') AddLine(count, count, settings);
}

int TextLayout::FindLineEnd(int first, float width) {
    const int count = static_cast<int>(_characters.size());
    int lastBreak = first;
    float pen = 0;
    for (int index = first; index < count; ++index) {
        const Character& character = _characters[index];
        const char32_t code = character.Glyph->Code;
        if (code == '\n') return index + 1;
        // Blanks never overflow, they hang past the edge. The first character is taken however
        // wide it is, or the constructor's loop would not advance.
        if (index > first && !IsBlank(code)) {
            if (CanBreakBetween(_characters[index - 1].Glyph->Code, code)) lastBreak = index;
            // With characters 10 wide and a width of 35, "ab cd" overflows at `c` (30 + 10) and
            // breaks at index 3, just after the space.
            if (pen + character.Glyph->Advance * character.Style.Size > width + WrapTolerance) {
                _splitsWords |= lastBreak == first;
                return lastBreak > first ? lastBreak : index;
            }
        }
        pen += character.Advance;
    }
    return count;
}

void TextLayout::AddLine(int first, int end, const TextSettings& settings) {
    Line line{first, end};
    // An empty line has no character to take its height from, so it uses the base size.
    float size = first == end ? settings.Style.Size : 0;
    float pen = 0;
    for (int index = first; index < end; ++index) {
        Character& character = _characters[index];
        character.X = pen;
        if (!IsBlank(character.Glyph->Code)) line.Width = pen + character.Glyph->Advance * character.Style.Size;
        pen += character.Advance;
        size = std::max(size, character.Style.Size);
    }
    float top = 0;
    if (!_lines.empty()) {
        // The gap scales with the largest size in the new line, not in the one above. A line
        // height below 1 makes it negative and pulls the lines together.
        const float gap = (settings.LineHeight - 1) * (Font::Ascent + Font::Descent);
        const bool startsParagraph = _characters[first - 1].Glyph->Code == '\n';
        top = _lines.back().Bottom + (gap + (startsParagraph ? settings.ParagraphSpacing : 0)) * size;
    }
    line.Baseline = top + Font::Ascent * size;
    line.Bottom = line.Baseline + Font::Descent * size;
    _size = {std::max(_size.X, line.Width), line.Bottom};
    _lines.push_back(line);
}

}  // namespace Tavo::inline Engine
