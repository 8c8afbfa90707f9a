/*
 * Splits text into words or lines and reshapes them: spacing, capitals, plurals, and ranges or
 * reversals of lines. Word splitting and spacing rest on regular expressions built once, while
 * title case walks UTF-16 units by Unicode category. Both forms of SubStringWithLine split through
 * LinesOf and then leave the range check and the joining to JoinLines.
 */
#include <algorithm>

#include <fmt/format.h>

#include "engine/base/text/Strings.h"
#include "engine/base/text/UnicodeCategory.h"
#include "engine/base/text/Utf16.h"
#include "framework/extension/text/StringExtension.h"

namespace Tavo::Extension::StringExtension {
namespace {

// Apostrophes, marks and digits carry a word on but cannot start one, so "don't" is a single word
// and becomes "Don't", not "Don'T".
bool ContinuesWord(char32_t c) {
    const UnicodeCategory category = CategoryOf(c);
    return IsUnicodeLetter(c) || c == U'\'' || category == UnicodeCategory::Mark ||
           category == UnicodeCategory::DecimalDigit;
}

bool IsLowercase(char32_t c) { return CategoryOf(c) == UnicodeCategory::LowercaseLetter; }

Texts LinesOf(std::string_view value, std::string_view endStr) {
    if (value.empty()) throw NullReferenceError("The text is empty.");
    return Strings::Split(value, endStr);
}

std::string JoinLines(const Texts& all, int startLine, std::int64_t lines, std::string_view endStr) {
    // `lines` is 64 bits wide, so the sum cannot overflow. Zero lines is an error, not an empty
    // result.
    if (startLine < 0 || lines < 1 || startLine + lines > all.Count()) {
        throw OutOfRangeError(
            fmt::format("startLine = {},\tlines = {},\t Line Count : {}.", startLine, lines, all.Count()));
    }
    return Strings::Join(all.Span().subspan(startLine, lines), endStr);
}

}  // namespace

Texts GetWords(std::string_view value) {
    static const Regex separator(R"(\W)");
    return separator.Split(value);
}

std::string GetWordByIndex(std::string_view value, int index) {
    const Texts words = GetWords(value);
    if (!words.HasIndex(index)) throw OutOfRangeError("The word number is out of range.");
    return words[index];
}

std::string SpaceOnUpper(std::string_view value) {
    // A break goes before a capital followed by a small letter, or before a capital or run of
    // digits that follows one. "parseXML" gives "parse XML" and "HTMLPage" gives "HTML Page".
    static const Regex wordStart("([A-Z])(?=[a-z])|(?<=[a-z])([A-Z]|[0-9]+)");
    // Only one of the two groups matches at a time, and the other adds nothing. A capital at the
    // very start also gets a space, which the trim removes, along with any white space the text
    // began with.
    return std::string(Strings::TrimStart(wordStart.Replace(value, " $1$2")));
}

std::string ToUpperFirstLetter(std::string_view value) {
    if (Strings::IsBlank(value)) return {};
    std::size_t rest = 0;
    // Moves `rest` past the first code point, however many bytes it takes. The remaining text is
    // appended unchanged.
    const char32_t first = NextCodePoint(value, rest);
    return ToUtf8(CultureText::ToUpper(first)).append(value.substr(rest));
}

std::string ToTitleCase(std::string_view value, const Culture& cultureInfo) {
    std::u16string units = ToUtf16(value);
    for (auto at = units.begin(); (at = std::find_if(at, units.end(), IsUnicodeLetter)) != units.end();) {
        const auto end = std::find_if_not(at, units.end(), ContinuesWord);
        // One small letter is enough to have the rest lowered: "hELLO" becomes "Hello", while
        // "NASA" has none and is left alone.
        if (std::any_of(at, end, IsLowercase))
            std::transform(at + 1, end, at + 1, [&](char16_t unit) { return CultureText::ToLower(unit, cultureInfo); });
        *at = static_cast<char16_t>(CultureText::ToUpper(*at, cultureInfo));
        // `end` lies at least one unit past `at`, since a letter also continues a word, so the
        // loop always moves forward.
        at = end;
    }
    return ToUtf8(units);
}

std::string ToPlural(std::string_view singular) {
    // Only the part before " of " is made plural: "cup of tea" gives "cups of tea". The recursion
    // peels off the last " of " each time, so with several it is the first noun that changes. An "
    // of " at the very start does not count, as nothing stands before it.
    if (const std::size_t of = singular.rfind(" of "); of != std::string_view::npos && of > 0)
        return ToPlural(singular.substr(0, of)).append(singular.substr(of));
    if (singular.ends_with('y')) return std::string(singular.substr(0, singular.size() - 1)) + "ies";
    // Reached only when there is no final "y". "bus" gives "buses" and "hero" gives "heroes".
    for (const std::string_view ending : {"sh", "ch", "us", "ss", "o"})
        if (singular.ends_with(ending)) return std::string(singular) + "es";
    return std::string(singular) + 's';
}

int GetLines(std::string_view value) {
    // The 1 added is for the piece after the last carriage return: "a\r\nb" has one and gives 2.
    return value.empty() ? 0 : static_cast<int>(std::ranges::count(value, '\r')) + 1;
}

std::string SubStringWithLine(std::string_view value, int startLine, std::string_view endStr) {
    const Texts all = LinesOf(value, endStr);
    // A start equal to the line count leaves 0 lines, which JoinLines refuses. The subtraction is
    // done in 64 bits so that a very negative start reaches that check without overflowing.
    return JoinLines(all, startLine, std::int64_t{all.Count()} - startLine, endStr);
}

std::string SubStringWithLine(std::string_view value, int startLine, int lines, std::string_view endStr) {
    return JoinLines(LinesOf(value, endStr), startLine, lines, endStr);
}

std::string ReverseLine(std::string_view value) {
    Texts lines = Strings::Split(value, '\n');
    std::ranges::reverse(lines.Span());
    // Join puts line feeds only between lines, so the last one is added by hand: "a\nb" gives
    // "b\na\n".
    return Strings::Join(lines, "\n") + '\n';
}

}  // namespace Tavo::Extension::StringExtension
