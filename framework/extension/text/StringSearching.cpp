/*
 * Answers questions about text: blankness, containment, star patterns and regular expressions. The
 * shorter overloads fill in a default and call the fuller ones, so the rules for lists sit in the
 * versions that take a StringComparison. Calls given a pattern as text build a Regex each time,
 * while those given a Regex use the caller's. Only MatchValueSequence puts off its work, searching
 * on its first walk and keeping the result.
 */
#include <algorithm>
#include <utility>

#include "engine/base/text/Strings.h"
#include "engine/base/text/Utf16.h"
#include "framework/extension/text/StringExtension.h"

namespace Tavo::Extension::StringExtension {

bool IsEmptyOrWhiteSpace(std::string_view value) { return Strings::IsBlank(value); }
bool IsNotEmptyOrWhiteSpace(std::string_view value) { return !Strings::IsBlank(value); }

std::string IfEmptyOrWhiteSpace(std::string_view value, std::string_view defaultValue) {
    return std::string(Strings::IsBlank(value) ? defaultValue : value);
}

bool IsNumber(std::string_view value) {
    // Built on the first call and shared by later ones, which saves compiling the pattern each
    // time.
    static const Regex digits(R"(\d+)");
    return digits.IsMatch(value);
}

bool IsChinese(std::string_view value) {
    const std::u16string units = ToUtf16(value);
    // The size is in UTF-16 units, so a character beyond U+FFFF takes two and gives false. So does
    // any in the basic plane outside U+4E00 to U+9FA5.
    return units.size() == 1 && units[0] >= u'\u4e00' && units[0] <= u'\u9fa5';
}

bool Contains(std::string_view value, std::string_view comparisonValue, StringComparison comparisonType) {
    return CultureText::Contains(value, comparisonValue, comparisonType);
}

bool ContainsAny(std::string_view value, const Texts& values) {
    return ContainsAny(value, StringComparison::CurrentCulture, values);
}

bool ContainsAny(std::string_view value, StringComparison comparisonType, const Texts& values) {
    // An empty list gives false, as any_of finds nothing in it.
    return std::ranges::any_of(values, [&](const std::string& part) { return Contains(value, part, comparisonType); });
}

bool ContainsAll(std::string_view value, const Texts& values) {
    return ContainsAll(value, StringComparison::CurrentCulture, values);
}

bool ContainsAll(std::string_view value, StringComparison comparisonType, const Texts& values) {
    // The check for emptiness is needed because all_of is true for an empty list.
    return !values.IsEmpty() &&
           std::ranges::all_of(values, [&](const std::string& part) { return Contains(value, part, comparisonType); });
}

bool EqualsAny(std::string_view value, StringComparison comparisonType, const Texts& values) {
    return std::ranges::any_of(
        values, [&](const std::string& other) { return CultureText::Compare(value, other, comparisonType) == 0; });
}

bool In(std::string_view value, const Texts& strings) { return strings.Contains(std::string(value)); }

bool IsLike(std::string_view value, std::string_view pattern) {
    // Taking each fixed piece at its earliest place is never wrong, so nothing needs to be tried twice.
    const Texts pieces = Strings::Split(pattern, '*');
    // One piece means the pattern has no star, so the whole text must be equal to it, byte for
    // byte.
    if (pieces.Count() == 1) return value == pattern;
    // The first piece is tied to the start of the text. It is empty when the pattern begins with a
    // star, and then this passes.
    if (!value.starts_with(pieces.Front())) return false;
    // The first piece is searched for again here and found at 0, which takes it off the front. The
    // last piece is left out because it must match at the end, not at its earliest place.
    for (const std::string& piece : pieces.Span().first(pieces.size() - 1)) {
        const std::size_t at = value.find(piece);
        if (at == std::string_view::npos) return false;
        // Dropping what has matched keeps pieces from overlapping: "aba" against "ab*ba" is left
        // with "a", which does not end in "ba". Only the local view moves.
        value.remove_prefix(at + piece.size());
    }
    return value.ends_with(pieces.Back());
}

bool IsLikeAny(std::string_view value, const Texts& patterns) {
    return std::ranges::any_of(patterns, [&](const std::string& pattern) { return IsLike(value, pattern); });
}

const Texts& MatchValueSequence::Found() const {
    // An optional tells "not searched yet" from "searched, no matches", so an empty result is not
    // searched for again. It also makes begin and end point into the same list.
    if (!_found) {
        Texts texts;
        for (const RegexMatch& match : Matches(_text, _pattern, _options)) texts.Add(match.Text);
        // Stored only once the list is complete. If the search throws, nothing is kept and the
        // next walk starts over.
        _found = std::move(texts);
    }
    return *_found;
}

bool IsMatch(std::string_view value, std::string_view pattern) { return Regex(pattern).IsMatch(value); }
bool IsMatch(std::string_view value, const Regex& regex) { return regex.IsMatch(value); }
std::string Match(std::string_view value, std::string_view pattern) { return Match(value, Regex(pattern)); }
// With no match, a default RegexMatch supplies the text.
std::string Match(std::string_view value, const Regex& regex) { return regex.Match(value).value_or(RegexMatch()).Text; }

List<RegexMatch> Matches(std::string_view value, std::string_view regexPattern, RegexOptions options) {
    return Regex(regexPattern, options).Matches(value);
}

MatchValueSequence MatchValues(std::string_view value, std::string_view regexPattern, RegexOptions options) {
    // The sequence copies the text and pattern into strings of its own, so it may outlive the
    // arguments. Its iterators point into it and must not outlive it.
    return {value, regexPattern, options};
}

std::string ReplaceWith(std::string_view value, std::string_view regexPattern, std::string_view replaceValue,
                        RegexOptions options) {
    return Regex(regexPattern, options).Replace(value, replaceValue);
}

Texts SplitWith(std::string_view value, std::string_view regexPattern, RegexOptions options) {
    return Regex(regexPattern, options).Split(value);
}

}  // namespace Tavo::Extension::StringExtension
