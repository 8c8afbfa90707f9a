#pragma once

namespace Tavo::inline Engine {

/// Unicode's general categories, grouped as far as anything here tells them apart.
enum class UnicodeCategory {
    UppercaseLetter,
    LowercaseLetter,
    OtherLetter,
    Mark,
    DecimalDigit,
    Separator,
    Punctuation,
    Symbol,
    Control,
    Other,
};

UnicodeCategory CategoryOf(char32_t c);

inline bool IsUnicodeLetter(char32_t c) { return CategoryOf(c) <= UnicodeCategory::OtherLetter; }

}  // namespace Tavo::inline Engine
