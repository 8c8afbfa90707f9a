#pragma once

// Comparing text and changing its case as a language does.

#include <string>
#include <string_view>

#include "engine/base/text/Culture.h"

namespace Tavo::inline Engine {

/// An ordinal comparison goes unit by unit. A cultural one follows the language's alphabet, and takes a composed
/// letter and its parts to be the same.
enum class StringComparison {
    CurrentCulture,
    CurrentCultureIgnoreCase,
    InvariantCulture,
    InvariantCultureIgnoreCase,
    Ordinal,
    OrdinalIgnoreCase,
};

namespace CultureText {

/// Negative, zero or positive.
int Compare(std::string_view a, std::string_view b, StringComparison comparison = StringComparison::CurrentCulture);
bool Contains(std::string_view text, std::string_view part,
              StringComparison comparison = StringComparison::CurrentCulture);

/// These compare by the current culture.
bool StartsWith(std::string_view text, std::string_view prefix);
bool EndsWith(std::string_view text, std::string_view suffix);

/// These map one character to one character.
char32_t ToUpper(char32_t c, const Culture& culture = Culture::Current());
char32_t ToLower(char32_t c, const Culture& culture = Culture::Current());

}  // namespace CultureText
}  // namespace Tavo::inline Engine
