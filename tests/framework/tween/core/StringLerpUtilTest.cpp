/*
 * Checks how text is measured and cut for a typing effect, with and without markup tags.
 */
#include "framework/tween/core/util/StringLerpUtil.h"

#include <gtest/gtest.h>

namespace Tavo::Velora::StringLerpUtil {
namespace {

TEST(StringLerpUtil, CountsWhatIsVisible) {
    // An unclosed angle bracket counts as text, and a letter of several bytes counts once.
    for (auto [text, length] : {std::pair{"<b>ab</b>", 2}, {"a<b", 3}, {"a>b<c", 5}, {"é<i>字", 2}, {"", 0}})
        EXPECT_EQ(GetLength(text, true), length) << text;
    EXPECT_EQ(GetLength("<b>ab</b>", false), 9);
    EXPECT_EQ(Lerp("héllo", 0.5f, false), "hé");
}

TEST(StringLerpUtil, KeepsTagsWholeAndClosed) {
    const std::tuple<const char*, int, const char*> cases[] = {
        {"<b>hello</b>", 0, ""},
        {"<b>hello</b>", 2, "<b>he</b>"},
        {"<b>hello</b>", 9, "<b>hello</b>"},
        {"<#f00>ab</color>", 1, "<#f00>a</color>"},
        {"<b>a<i>b</i></b>", 1, "<b>a</b>"},
        {"<b>a</b>bc<b>d</b>", 2, "<b>a</b>b"},
        {"<size=9><s>hello world</s></size>", 1, "<size=9><s>h</s></size>"},
        {"a<b", 3, "ab"},
        {"a</b>c<", 3, "a</b>c"},
    };
    // Tags left open at the cut are closed innermost first, tags around no visible text are left
    // out, and too great a length gives the whole text.
    for (auto [text, length, expected] : cases) EXPECT_EQ(LerpByLength(text, length, true), expected) << text;
}

}  // namespace
}  // namespace Tavo::Velora::StringLerpUtil
