#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

namespace Tavo::inline Engine {

/// A cursor for small hand-written parsers. A `Take` that does not match leaves it where it was.
class Scanner {
public:
    explicit Scanner(std::string_view text) : _rest(text) {}

    bool AtEnd() const { return _rest.empty(); }
    std::string_view Rest() const { return _rest; }
    /// Reads as '\0' past the end.
    char Peek(std::size_t ahead = 0) const { return ahead < _rest.size() ? _rest[ahead] : '\0'; }

    /// Takes `count` bytes, or as many as are left.
    std::string_view Advance(std::size_t count) {
        const std::string_view taken = _rest.substr(0, count);
        _rest.remove_prefix(taken.size());
        return taken;
    }

    bool Take(char c) { return Take(std::string_view(&c, 1)); }
    bool Take(std::string_view text) { return _rest.starts_with(text) && !Advance(text.size()).empty(); }

    std::string_view TakeWhile(std::string_view characters) { return Advance(_rest.find_first_not_of(characters)); }
    std::string_view TakeUntil(std::string_view characters) { return Advance(_rest.find_first_of(characters)); }
    std::string_view TakeDigits() { return TakeWhile("0123456789"); }

    /// Takes all repeats of the next character, and counts them.
    int TakeRun() { return static_cast<int>(TakeWhile(_rest.substr(0, 1)).size()); }

    /// Takes a number of `fewest` to `most` digits; `most` is at most 9.
    std::optional<int> TakeNumber(int fewest, int most) {
        int number = 0;
        int count = 0;
        for (; count < most && Peek(count) >= '0' && Peek(count) <= '9'; ++count)
            number = number * 10 + (Peek(count) - '0');
        if (count < fewest) return std::nullopt;
        Advance(count);
        return number;
    }

    /// Takes a literal of a custom format, which is text in either kind of quotes or a character after a backslash.
    std::optional<std::string_view> TakeLiteral() {
        if (Take('\\')) return Advance(1);
        if (Peek() != '\'' && Peek() != '"') return std::nullopt;
        const std::string_view quote = Advance(1);
        const std::string_view literal = TakeUntil(quote);
        Take(quote);
        return literal;
    }

private:
    std::string_view _rest;
};

}  // namespace Tavo::inline Engine
