#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Error.h"
#include "engine/base/containers/List.h"

namespace Tavo::inline Engine {

struct RegexOptions {
    bool IgnoreCase = false;
    bool Multiline = false;   ///< `^` and `$` match at each line.
    bool Singleline = false;  ///< `.` matches a line feed too.
    bool IgnorePatternWhitespace = false;
};

struct RegexMatch {
    std::string Text;
    int Index = 0;  ///< In 16-bit units, as is the length.
    int Length = 0;
    List<std::optional<std::string>> Groups;  ///< Group 0 is the whole match. One that took no part is empty.
};

/// A search gave up, as its pattern backtracks without end on that text.
struct MatchLimitError : Error {
    using Error::Error;
};

/// A compiled regular expression in the common backtracking dialect, with Unicode classes. Cheap to copy, and any
/// thread may use one. A search that takes some hundred milliseconds raises MatchLimitError.
class Regex {
public:
    /// A malformed pattern raises ArgumentError.
    explicit Regex(std::string_view pattern, RegexOptions options = {});

    const std::string& Pattern() const;

    bool IsMatch(std::string_view text) const { return Match(text).has_value(); }
    std::optional<RegexMatch> Match(std::string_view text) const;
    List<RegexMatch> Matches(std::string_view text) const;

    /// In the replacement, "$1" and "${1}" stand for a group, "$&" for the match and "$$" for a dollar sign.
    std::string Replace(std::string_view text, std::string_view replacement) const;

    /// The pieces between the matches, empty ones included, with the texts of each match's groups between them.
    List<std::string> Split(std::string_view text) const;

private:
    struct Compiled;

    List<RegexMatch> Find(std::string_view text, int mostMatches) const;

    std::shared_ptr<const Compiled> _compiled;
};

}  // namespace Tavo::inline Engine
