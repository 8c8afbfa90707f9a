/*
 * Cuts a text to its leading part in UTF-16 and returns it as UTF-8. Lerp turns its share into a
 * number of units with GetLength and passes that to LerpByLength, which cuts plain text directly
 * and sends rich text through CutRichText.
 */
#include "framework/tween/core/util/StringLerpUtil.h"

#include <algorithm>

#include "engine/base/Numeric.h"
#include "engine/base/text/Utf16.h"

namespace Tavo::Velora::StringLerpUtil {
namespace {

constexpr std::size_t None = std::u16string_view::npos;

/// From the first `opening` that is closed on its own line, up to its '>'. Empty if there is none.
std::u16string_view FindTag(std::u16string_view text, std::u16string_view opening) {
    for (std::size_t start = text.find(opening); start != None; start = text.find(opening, start + 1)) {
        const std::size_t end = text.find_first_of(u">\n", start);
        if (end != None && text[end] == u'>') return text.substr(start, end - start + 1);
    }
    return {};
}

std::u16string CutRichText(std::u16string_view rest, int length) {
    std::u16string result;
    std::u16string openedTags;  // The first letter of each.
    // The tag must be a view into the same buffer as the rest, because the distance between their
    // pointers is what also drops any text before the tag.
    const auto skip = [&rest](std::u16string_view tag) { rest.remove_prefix(tag.data() - rest.data() + tag.size()); };

    while (length > 0 && !rest.empty()) {
        if (rest[0] != u'<') {
            result += rest[0];
        } else if (const auto tag = FindTag(rest, u"<"); tag.data() == rest.data()) {
            if (tag[1] != u'/')
                openedTags += tag[1] == u'#' ? u'c' : tag[1];  // "<#f00>" is closed by "</color>".
            else if (!openedTags.empty())
                openedTags.pop_back();
            result += tag;
            skip(tag);
            continue;
        }
        rest.remove_prefix(1);
        --length;
    }

    // Closing tags are taken from the text after the cut, innermost first. One that does not match
    // belongs to a tag opened after the cut, or to an outer one, and is passed over. Bold "Hello"
    // cut to 2 becomes the opening tag, "He" and the closing tag.
    while (!openedTags.empty()) {
        const auto tag = FindTag(rest, u"</");
        if (tag.empty()) break;
        if (tag[2] == openedTags.back()) {
            result += tag;
            openedTags.pop_back();
        }
        skip(tag);
    }
    return result;
}

}  // namespace

int GetLength(std::string_view value, bool richTextEnabled) {
    if (!richTextEnabled) return Utf16Length(value);
    int count = 0;
    int countBeforeTag = -1;
    for (const char16_t unit : ToUtf16(value)) {
        if (unit == u'<') countBeforeTag = count;
        // A '>' puts the count back to where its '<' stood. For "a", a tag of three units and "c",
        // it runs 1, 2, 3, 1, 2.
        count = unit == u'>' && countBeforeTag >= 0 ? std::exchange(countBeforeTag, -1) : count + 1;
    }
    return count;
}

std::string Lerp(std::string_view value, float factor, bool richTextEnabled) {
    const float length = static_cast<float>(GetLength(value, richTextEnabled)) * factor;
    // Ten visible characters at 0.25 give 2.5, which is cut to 2.
    return LerpByLength(value, std::isinf(length) ? 0 : TruncateTo(length), richTextEnabled);
}

std::string LerpByLength(std::string_view value, int length, bool richTextEnabled) {
    const std::u16string units = ToUtf16(value);
    // A negative length would convert to a huge unsigned one and return the whole text, so it is
    // raised to 0 first.
    return ToUtf8(richTextEnabled ? CutRichText(units, length) : units.substr(0, std::max(length, 0)));
}

}  // namespace Tavo::Velora::StringLerpUtil
