/*
 * Converts between UTF-8 and UTF-16 one code point at a time. ToUtf16 and Utf16Length both loop
 * over NextCodePoint, so they agree on how malformed bytes count, and both ToUtf8 overloads write
 * through AppendUtf8. Surrogates are let through as ordinary three-byte characters in either
 * direction.
 */
#include "engine/base/text/Utf16.h"

#include <array>

namespace Tavo::inline Engine {
namespace {

constexpr char32_t FirstPaired = 0x10000;
constexpr char32_t LastCodePoint = 0x10FFFF;
constexpr char16_t HighBase = 0xD800;
constexpr char16_t LowBase = 0xDC00;

// Zero marks a byte that cannot start a longer sequence: a continuation byte, C0 or C1, which
// could only begin overlong forms, or one above F4.
int TrailCount(unsigned char lead) {
    if (lead < 0xC2 || lead > 0xF4) return 0;
    if (lead < 0xE0) return 1;
    return lead < 0xF0 ? 2 : 3;
}

}  // namespace

char32_t NextCodePoint(std::string_view text, std::size_t& position) {
    const auto lead = static_cast<unsigned char>(text[position++]);
    if (lead < 0x80) return lead;
    const int trails = TrailCount(lead);
    if (trails == 0) return ReplacementCharacter;

    char32_t codePoint = lead & (0x3FU >> trails);
    for (int i = 0; i < trails; ++i) {
        // The offending byte stays unread, so the next call starts at it and a good character
        // after a broken one survives.
        if (position == text.size() || (text[position] & 0xC0) != 0x80) return ReplacementCharacter;
        codePoint = codePoint << 6 | (text[position++] & 0x3F);
    }
    constexpr std::array<char32_t, 4> smallest{0, 0x80, 0x800, FirstPaired};
    // Overlong forms are refused here: E0 80 80 decodes to 0, below the 0x800 that three bytes
    // must reach.
    return codePoint < smallest[trails] || codePoint > LastCodePoint ? ReplacementCharacter : codePoint;
}

void AppendUtf8(std::string& text, char32_t codePoint) {
    if (codePoint < 0x80) {
        text += static_cast<char>(codePoint);
        return;
    }
    const int trails = 1 + (codePoint >= 0x800) + (codePoint >= FirstPaired);
    // The cast keeps the low byte, which holds the length marker: C0, E0 or F0 for 1, 2 or 3
    // trails. U+20AC has two, and gives E2 82 AC.
    text += static_cast<char>((0xFF80U >> trails) | codePoint >> (6 * trails));
    for (int i = trails - 1; i >= 0; --i) text += static_cast<char>(0x80 | (codePoint >> (6 * i) & 0x3F));
}

std::u16string ToUtf16(std::string_view text) {
    std::u16string units;
    // No character has more units than bytes, so this is enough.
    units.reserve(text.size());
    for (std::size_t position = 0; position < text.size();) {
        const char32_t codePoint = NextCodePoint(text, position);
        if (codePoint < FirstPaired) {
            units += static_cast<char16_t>(codePoint);
        } else {
            // U+1F600 leaves 0xF600 after the subtraction, and becomes D83D DE00.
            units += static_cast<char16_t>(HighBase + ((codePoint - FirstPaired) >> 10));
            units += static_cast<char16_t>(LowBase + (codePoint & 0x3FF));
        }
    }
    return units;
}

std::string ToUtf8(std::u16string_view units) {
    std::string text;
    text.reserve(units.size());
    for (std::size_t i = 0; i < units.size(); ++i) {
        char32_t codePoint = units[i];
        if ((codePoint & 0xFC00) == HighBase && i + 1 < units.size() && (units[i + 1] & 0xFC00) == LowBase)
            codePoint = FirstPaired + ((codePoint - HighBase) << 10) + (units[++i] - LowBase);
        AppendUtf8(text, codePoint);
    }
    return text;
}

std::string ToUtf8(char32_t codePoint) {
    std::string text;
    AppendUtf8(text, codePoint);
    return text;
}

int Utf16Length(std::string_view text) {
    int length = 0;
    for (std::size_t position = 0; position < text.size();)
        length += NextCodePoint(text, position) < FirstPaired ? 1 : 2;
    return length;
}

}  // namespace Tavo::inline Engine
