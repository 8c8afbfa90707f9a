#pragma once

// Text is UTF-8, but some operations are defined on 16-bit units. A surrogate without its partner is kept in text as
// its own three bytes, so that any sequence of units survives the round trip.

#include <string>
#include <string_view>

namespace Tavo::inline Engine {

constexpr char32_t ReplacementCharacter = 0xFFFD;

constexpr bool IsSurrogate(char32_t unit) { return unit >= 0xD800 && unit <= 0xDFFF; }

/// Malformed bytes become U+FFFD.
std::u16string ToUtf16(std::string_view text);
std::string ToUtf8(std::u16string_view units);
std::string ToUtf8(char32_t codePoint);

/// The number of 16-bit units in the text.
int Utf16Length(std::string_view text);

/// Decodes the character at `position`, which must lie inside the text, and moves past it.
char32_t NextCodePoint(std::string_view text, std::size_t& position);
void AppendUtf8(std::string& text, char32_t codePoint);

}  // namespace Tavo::inline Engine
