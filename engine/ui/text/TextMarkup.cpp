/*
 * Reads a text from left to right and gives each visible character the style in force at that
 * point. ParseMarkup offers whatever stands between angle brackets to a StyleStack, which either
 * takes it as a tag and changes its state or refuses it. A refused bracket is output like any
 * other character, and reading goes on right behind it.
 */
#include "engine/ui/text/TextMarkup.h"

#include <charconv>

#include "engine/base/text/Utf16.h"

namespace Tavo::inline Engine {

namespace {

// In bytes and with both brackets, so a stray `<` costs only a short search.
constexpr std::size_t LongestTag = 32;

/// Each kind of tag nests on its own, so tags that cross still close what they name.
class StyleStack {
public:
    explicit StyleStack(const CharacterStyle& base) : _base(base) {}

    CharacterStyle Current() const {
        // Sizes and colors replace the base, while bold and italic add to it: no tag can make a
        // bold label's text regular.
        return {_sizes.empty() ? _base.Size : _sizes.back(), _base.IsBold || _bold > 0, _base.IsItalic || _italic > 0,
                _colors.empty() ? _base.Color : _colors.back()};
    }

    /// False when the text between the brackets is no tag.
    bool Apply(std::string_view tag) {
        if (tag == "b" || tag == "/b") return Count(_bold, tag);
        if (tag == "i" || tag == "/i") return Count(_italic, tag);
        if (tag == "/size") return Pop(_sizes);
        if (tag == "/color") return Pop(_colors);
        if (tag.starts_with("size=")) return Push(_sizes, ParseSize(ValueOf(tag)));
        if (tag.starts_with("color=")) return Push(_colors, Color::ParseHtml(ValueOf(tag)));
        return false;
    }

private:
    // Takes both `size=40` and `size="40"`. A lone quotation mark is left in the value.
    static std::string_view ValueOf(std::string_view tag) {
        const std::string_view value = tag.substr(tag.find('=') + 1);
        const bool isQuoted = value.size() >= 2 && value.starts_with('"') && value.ends_with('"');
        return isQuoted ? value.substr(1, value.size() - 2) : value;
    }

    std::optional<float> ParseSize(std::string_view text) const {
        float size = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), size);
        const std::string_view unit = text.substr(end - text.data());
        // from_chars also reads "inf" and "nan", which is why the number must be finite.
        if (error != std::errc() || !std::isfinite(size) || size < 0) return {};
        // Relative to the base, not to the enclosing tag: with a base of 20, `<size=150%>` gives
        // 30 even inside `<size=40>`.
        if (unit == "%") return _base.Size * size / 100;
        return unit.empty() ? std::optional(size) : std::nullopt;
    }

    static bool Count(int& depth, std::string_view tag) {
        // Stops at zero, so that a surplus `</b>` does not cancel a `<b>` that comes later.
        depth = tag.starts_with('/') ? std::max(depth - 1, 0) : depth + 1;
        return true;
    }

    template <class T>
    static bool Push(std::vector<T>& stack, const std::optional<T>& value) {
        if (value) stack.push_back(*value);
        return value.has_value();
    }

    template <class T>
    static bool Pop(std::vector<T>& stack) {
        if (!stack.empty()) stack.pop_back();
        // A closing tag with nothing to close is still a tag and is not shown.
        return true;
    }

    CharacterStyle _base;
    int _bold = 0;
    int _italic = 0;
    std::vector<float> _sizes;
    std::vector<Color> _colors;
};

}  // namespace

std::vector<StyledCharacter> ParseMarkup(std::string_view text, const CharacterStyle& style, bool hasMarkup) {
    std::vector<StyledCharacter> characters;
    StyleStack styles(style);
    // There is no step here: a tag moves `at` by its own length, a character through
    // NextCodePoint.
    for (std::size_t at = 0; at < text.size();) {
        if (hasMarkup && text[at] == '<') {
            const std::size_t end = text.substr(at, LongestTag).find('>');
            // In `<x<b>` the first try sees "x<b" and fails, so `<` and `x` are output and `<b>`
            // is then read as a tag.
            if (end != std::string_view::npos && styles.Apply(text.substr(at + 1, end - 1))) {
                at += end + 1;
                continue;
            }
        }
        characters.push_back({NextCodePoint(text, at), styles.Current()});
    }
    return characters;
}

}  // namespace Tavo::inline Engine
