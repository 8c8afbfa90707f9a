#pragma once

// Plain helpers for UTF-8 text. None depends on a culture.

#include <string>
#include <string_view>

#include "engine/base/containers/List.h"

namespace Tavo::inline Engine::Strings {

constexpr bool IsAsciiDigit(char32_t c) { return c >= '0' && c <= '9'; }

constexpr bool IsAsciiLetter(char32_t c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

/// The value of a hexadecimal digit of either case, or -1.
int HexDigitValue(char32_t c);

bool IsWhiteSpace(char32_t c);
/// Whether the text is empty or all white space.
bool IsBlank(std::string_view text);

/// These remove Unicode white space, and return a view into their argument.
std::string_view Trim(std::string_view text);
std::string_view TrimStart(std::string_view text);
std::string_view TrimEnd(std::string_view text);

enum class EmptyParts { Keep, Remove };

/// Empty text is one empty part. An empty separator never matches.
List<std::string> Split(std::string_view text, std::string_view separator, EmptyParts empty = EmptyParts::Keep);
List<std::string> Split(std::string_view text, char separator, EmptyParts empty = EmptyParts::Keep);

template <class Texts>
std::string Join(const Texts& texts, std::string_view separator) {
    std::string joined;
    std::string_view lead;
    for (const auto& text : texts) {
        joined.append(lead).append(text);
        lead = separator;
    }
    return joined;
}

bool Contains(std::string_view text, std::string_view part);

/// Replaces every occurrence, from the left. An empty `from` raises ArgumentError.
std::string Replace(std::string_view text, std::string_view from, std::string_view to);

/// These map one character to one character.
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

}  // namespace Tavo::inline Engine::Strings
