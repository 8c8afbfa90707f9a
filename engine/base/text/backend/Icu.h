/*
 * Bridges the engine's UTF-8 text, cultures and errors to ICU's strings, locales and status codes.
 */
#pragma once

#include <string>
#include <string_view>

#include <unicode/locid.h>
#include <unicode/unistr.h>

#include "engine/base/Error.h"
#include "engine/base/text/Culture.h"
#include "engine/base/text/Utf16.h"

namespace Tavo::inline Engine::Icu {

inline icu::UnicodeString From(std::string_view text) {
    const std::u16string units = ToUtf16(text);
    // ICU copies the units here, so the local buffer may go.
    return {units.data(), static_cast<std::int32_t>(units.size())};
}

inline std::string ToText(const icu::UnicodeString& text) {
    return ToUtf8(std::u16string_view(text.getBuffer(), text.length()));
}

/// For failures that no input can cause, such as missing data.
inline void Check(UErrorCode status) {
    // U_FAILURE ignores warnings, such as a fallback to another locale's data.
    if (U_FAILURE(status)) throw InvalidOperationError(std::string("The text library failed: ") + u_errorName(status));
}

// A culture without a name gets the root locale, not the process's default one.
inline icu::Locale LocaleOf(const Culture& culture) {
    return culture.Name.empty() ? icu::Locale::getRoot() : icu::Locale::createCanonical(culture.Name.c_str());
}

}  // namespace Tavo::inline Engine::Icu
