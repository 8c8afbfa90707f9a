/*
 * Wraps ICU's regular expressions for UTF-8 text. The constructor compiles the pattern once into a
 * block that copies of a Regex share, and Find runs a new matcher over the text for each search,
 * so searches share no changing state. Replace and Split both take the full list of matches and
 * weave it together with the gaps that Gaps cuts from the same text.
 */
#include "engine/base/text/Regex.h"

#include <limits>

#include <fmt/format.h>
#include <unicode/regex.h>

#include "engine/base/text/Scanner.h"
#include "engine/base/text/backend/Icu.h"

namespace Tavo::inline Engine {
namespace {

/// In the matcher's units of ten thousand steps, so the same searches fail on every machine.
constexpr int MatchLimit = 2000;

RegexMatch CurrentMatch(const icu::RegexMatcher& matcher) {
    UErrorCode status = U_ZERO_ERROR;
    RegexMatch match;
    for (int i = 0; i <= matcher.groupCount(); ++i) {
        // ICU gives a start of -1 for a group that took no part, which keeps it distinct from a
        // group that matched empty text.
        const bool tookPart = matcher.start(i, status) >= 0;
        match.Groups.Add(tookPart ? std::optional(Icu::ToText(matcher.group(i, status))) : std::nullopt);
    }
    match.Text = match.Groups[0].value_or("");
    match.Index = matcher.start(status);
    match.Length = matcher.end(status) - match.Index;
    return match;
}

/// Takes what follows a dollar sign, if it names a group.
std::optional<int> TakeGroupNumber(Scanner& scanner, const RegexMatch& match) {
    // Works on a copy, so a failed attempt leaves the caller's scanner right after the dollar
    // sign. Digits are read greedily: with a single group, "$12" names no group and stays as
    // written, while "${1}2" is group 1 followed by "2".
    Scanner ahead = scanner;
    const bool braced = ahead.Take('{');
    const std::optional<int> number = !braced && ahead.Take('&') ? 0 : ahead.TakeNumber(1, 9);
    if (!number || !match.Groups.HasIndex(*number) || (braced && !ahead.Take('}'))) return std::nullopt;
    scanner = ahead;
    return number;
}

std::string Expand(std::string_view replacement, const RegexMatch& match) {
    std::string text;
    for (Scanner scanner(replacement); !scanner.AtEnd();) {
        if (!scanner.Take('$')) {
            text += scanner.TakeUntil("$");
        } else if (const std::optional<int> group = TakeGroupNumber(scanner, match)) {
            text += match.Groups[*group].value_or("");
        } else {
            // Drops the second sign of "$$"; a lone dollar sign that names no group is kept.
            scanner.Take('$');
            text += '$';
        }
    }
    return text;
}

/// The texts before, between and after the matches.
List<std::string> Gaps(std::string_view text, const List<RegexMatch>& matches) {
    // Match positions count 16-bit units, so cutting the UTF-8 bytes by them would go wrong after
    // the first non-ASCII character. The result has one more entry than there are matches: "a1b2"
    // split at its digits gives "a", "b" and "".
    const std::u16string units = ToUtf16(text);
    List<std::string> gaps;
    int start = 0;
    for (const RegexMatch& match : matches) {
        gaps.Add(ToUtf8(units.substr(start, match.Index - start)));
        start = match.Index + match.Length;
    }
    gaps.Add(ToUtf8(units.substr(start)));
    return gaps;
}

}  // namespace

struct Regex::Compiled {
    std::string Source;
    std::unique_ptr<icu::RegexPattern> Pattern;
};

Regex::Regex(std::string_view pattern, RegexOptions options) {
    const std::uint32_t flags = UREGEX_UNIX_LINES | (options.IgnoreCase ? UREGEX_CASE_INSENSITIVE : 0) |
                                (options.Multiline ? UREGEX_MULTILINE : 0) | (options.Singleline ? UREGEX_DOTALL : 0) |
                                (options.IgnorePatternWhitespace ? UREGEX_COMMENTS : 0);
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::RegexPattern> compiled(icu::RegexPattern::compile(Icu::From(pattern), flags, status));
    if (U_FAILURE(status))
        throw ArgumentError(fmt::format("'{}' is not a valid pattern: {}.", pattern, u_errorName(status)));
    _compiled = std::make_shared<Compiled>(Compiled{std::string(pattern), std::move(compiled)});
}

const std::string& Regex::Pattern() const { return _compiled->Source; }

List<RegexMatch> Regex::Find(std::string_view text, int mostMatches) const {
    // The matcher refers to this string without copying it, so the string must outlive the
    // matcher.
    const icu::UnicodeString units = Icu::From(text);
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::RegexMatcher> matcher(_compiled->Pattern->matcher(units, status));
    Icu::Check(status);
    matcher->setTimeLimit(MatchLimit, status);

    List<RegexMatch> matches;
    while (matches.Count() < mostMatches && matcher->find(status)) matches.Add(CurrentMatch(*matcher));
    // A find that fails returns false just as one that finds nothing more, so the status must be
    // checked after the loop. Matches found before the failure are dropped.
    if (U_FAILURE(status)) throw MatchLimitError(fmt::format("The pattern '{}' takes too long to match.", Pattern()));
    return matches;
}

std::optional<RegexMatch> Regex::Match(std::string_view text) const {
    List<RegexMatch> matches = Find(text, 1);
    return matches.IsEmpty() ? std::nullopt : std::optional(matches.PopBack());
}

List<RegexMatch> Regex::Matches(std::string_view text) const { return Find(text, std::numeric_limits<int>::max()); }

std::string Regex::Replace(std::string_view text, std::string_view replacement) const {
    const List<RegexMatch> matches = Matches(text);
    const List<std::string> gaps = Gaps(text, matches);
    std::string replaced;
    for (int i = 0; i < matches.Count(); ++i) replaced += gaps[i] + Expand(replacement, matches[i]);
    return replaced + gaps.Back();
}

List<std::string> Regex::Split(std::string_view text) const {
    const List<RegexMatch> matches = Matches(text);
    const List<std::string> gaps = Gaps(text, matches);
    List<std::string> pieces{gaps.Front()};
    for (int i = 0; i < matches.Count(); ++i) {
        // Skips group 0, the separator itself. Splitting "a,b" at "(,)" gives "a", "," and "b",
        // but at "," just "a" and "b".
        for (const auto& group : matches[i].Groups.Span().subspan(1))
            if (group) pieces.Add(*group);
        pieces.Add(gaps[i + 1]);
    }
    return pieces;
}

}  // namespace Tavo::inline Engine
