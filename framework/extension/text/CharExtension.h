/*
 * Sorts single UTF-16 units by their Unicode category and changes their case. A character above
 * U+FFFF takes two units, and each is judged alone, as a surrogate and not as the letter or symbol
 * that the pair stands for.
 */
#pragma once

#include "engine/base/text/CultureText.h"
#include "engine/base/text/Strings.h"
#include "engine/base/text/UnicodeCategory.h"
#include "engine/base/text/Utf16.h"

/// Unicode's view of one 16-bit unit.
namespace Tavo::Extension::CharExtension {

inline bool IsControl(char16_t c) { return CategoryOf(c) == UnicodeCategory::Control; }
// Includes the decimal digits of other scripts, such as U+0660, so a true result does not mean '0'
// to '9'.
inline bool IsDigit(char16_t c) { return CategoryOf(c) == UnicodeCategory::DecimalDigit; }
inline bool IsPunctuation(char16_t c) { return CategoryOf(c) == UnicodeCategory::Punctuation; }
inline bool IsSymbol(char16_t c) { return CategoryOf(c) == UnicodeCategory::Symbol; }
inline bool IsSeparator(char16_t c) { return CategoryOf(c) == UnicodeCategory::Separator; }
inline bool IsLower(char16_t c) { return CategoryOf(c) == UnicodeCategory::LowercaseLetter; }
inline bool IsUpper(char16_t c) { return CategoryOf(c) == UnicodeCategory::UppercaseLetter; }
inline bool IsLetter(char16_t c) { return IsUnicodeLetter(c); }
inline bool IsLetterOrDigit(char16_t c) { return IsLetter(c) || IsDigit(c); }
inline bool IsWhiteSpace(char16_t c) { return Strings::IsWhiteSpace(c); }
inline bool IsSurrogate(char16_t c) { return Engine::IsSurrogate(c); }
// High surrogates end at 0xDBFF and low ones begin at 0xDC00: U+1F600 is 0xD83D, then 0xDE00.
inline bool IsHighSurrogate(char16_t c) { return IsSurrogate(c) && c < 0xDC00; }
inline bool IsLowSurrogate(char16_t c) { return IsSurrogate(c) && !IsHighSurrogate(c); }

/// These follow the current culture.
inline char16_t ToLower(char16_t c) { return static_cast<char16_t>(CultureText::ToLower(c)); }
// One unit in, one unit out: an uppercase form of two letters, such as SS for ß, cannot be
// returned.
inline char16_t ToUpper(char16_t c) { return static_cast<char16_t>(CultureText::ToUpper(c)); }

}  // namespace Tavo::Extension::CharExtension
