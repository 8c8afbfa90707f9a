/*
 * Calls the string and character helpers on short literals and compares the results. Tables pair
 * each actual text with the expected one, with edge cases beside ordinary ones. Tests that parse,
 * format or change case choose a culture first, because the helpers read it as shared state. The
 * last test works in a temporary folder and passes the path that one helper returns on to the
 * next.
 */
#include "framework/extension/text/StringExtension.h"

#include "framework/extension/text/CharExtension.h"
#include "framework/extension/text/StringBuilderExtension.h"
#include "tests/support/TempFolder.h"

namespace Tavo::Extension::StringExtension {
namespace {

using testing::ElementsAre;
using testing::StrEq;
using testing::ThrowsMessage;

TEST(StringExtension, TestsFollowTheDeviceButReadsDoNot) {
    // French writes a decimal comma, so IsFloat and the formatting follow it, while AsFloat still
    // reads a point.
    Culture::SetCurrent("fr-FR");
    EXPECT_FALSE(IsFloat("1.5"));
    EXPECT_TRUE(IsFloat("1,5"));
    EXPECT_EQ(AsFloat("1.5"), 1.5f);
    // The largest signed 16-bit value is 32767, so this is one too many.
    EXPECT_THROW(AsShort("32768"), OverflowError);
    EXPECT_EQ(ToGuidSafe("zz"), Guid());
    EXPECT_EQ(StringExtension::Format("{0}/{1}", 1.5f, "x"), "1,5/x");
    EXPECT_EQ(Join("; ", List<float>{0.5f, 2}), "0,5; 2");
}

TEST(StringExtension, CutsAndBuildsInSixteenBitUnits) {
    Culture::SetCurrent("");
    std::string builder = "aé中";
    // Before stops at the first separator, but After starts behind the last one and trims. Remove
    // takes a set of characters, since cutting the substring an would leave ba. ReplaceAll applies
    // its pairs in turn, so abc becomes bbc and then xxc. TrimToMaxLength adds the suffix on top
    // of the limit, and PadBoth puts an odd filler on the left.
    const std::pair<std::string, const char*> cases[] = {
        {Before("a=b=c", "="), "a"},
        {Before("abc", "="), ""},
        {After("a=b= c ", "="), "c"},
        {Between("[a] and [b]", "[", "]"), "a] and [b"},
        {Between("ba", "a", "b"), ""},
        {Left("é中c", 2), "é中"},
        {Right("a😀", 2), "😀"},
        {Substring("abc", -1), "abc"},
        {RemoveLeft("abc", 5), ""},
        {RemoveRight("éé", 1), "é"},
        {TrimToMaxLength("abcdef", 3, "..."), "abc..."},
        {TrimToMaxLength("abc", 3, "..."), "abc"},
        {PadBoth("éb", 5, u'.'), "..éb."},
        {PadBoth("abcdef", 4, u'.', true), "abcd"},
        {Repeat("ab", 2), "abab"},
        {EnsureEndsWith("a/", "/"), "a/"},
        {EnsureStartsWith("a.", "."), ".a."},
        {Remove("banana", u"an"), "b"},
        {ReplaceAll("abc", {"a", "b"}, {"b", "x"}), "xxc"},
        {StringBuilderExtension::Reverse(builder), "中éa"},
    };
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
    // A count equal to the length is already refused.
    EXPECT_THROW(Left("abc", 3), OutOfRangeError);
    EXPECT_THROW(Right("abc", -1), OutOfRangeError);
    EXPECT_THROW(ReplaceAll("abc", {"a", "b"}, Texts{"x"}), OutOfRangeError);
    EXPECT_THROW(ReplaceAll("abc", {""}, "x"), ArgumentError);
}

TEST(StringExtension, Searches) {
    EXPECT_TRUE(ContainsAny("abc", {"x", "a"}));
    EXPECT_FALSE(ContainsAll("abc", {"x", "a"}));
    // An empty list of needles gives false, not a vacuous true.
    EXPECT_FALSE(ContainsAll("abc", {}));
    EXPECT_TRUE(ContainsAll("abc", StringComparison::OrdinalIgnoreCase, {"C", "a"}));
    EXPECT_TRUE(IsNumber("a1"));
    EXPECT_FALSE(IsChinese("中文"));
    // A star matches any run, even an empty one. In the last pair it must reach past the first bc
    // to the final one.
    for (auto [text, pattern] : {std::pair{"abc", "a*b*"}, {"", "*"}, {"a", "a**"}, {"abcbc", "*bc"}})
        EXPECT_TRUE(IsLike(text, pattern)) << pattern;
    for (auto [text, pattern] : {std::pair{"ab", "ab*c"}, {"a", "a*a"}, {"ba", "a*"}, {"ab", "a"}})
        EXPECT_FALSE(IsLike(text, pattern)) << pattern;
    const auto numbers = MatchValues("a1 b22", R"(\d+)");
    const auto end = numbers.end();
    // One end serves both walks, so begin must restart the matching each time.
    for (int walk = 0; walk < 2; ++walk) EXPECT_THAT(Texts(numbers.begin(), end), ElementsAre("1", "22"));
}

TEST(StringExtension, WorksOnWordsAndLines) {
    Culture::SetCurrent("");
    const std::pair<std::string, const char*> cases[] = {
        {SpaceOnUpper("MaxSpeed2"), "Max Speed 2"},
        {GetWordByIndex("a, b", 2), "b"},
        {ToUpperFirstLetter("été"), "Été"},
        {ToTitleCase("the wAR-cry of NATO's HQ"), "The War-Cry Of Nato's HQ"},
        {ToPlural("city"), "cities"},
        {ToPlural("bus of tea"), "buses of tea"},
        {ToPlural("box"), "boxs"},
        {SubStringWithLine("a\nb\nc", 1), "b\nc"},
        {SubStringWithLine("a\r\nb\r\nc", 1, 1, "\r\n"), "b"},
        {ReverseLine("a\nb"), "b\na\n"},
    };
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
    EXPECT_EQ(GetLines("a\nb\r\nc"), 2);
    // The omitted line count is reported as the lines left after the start: 2 - (-1) = 3.
    EXPECT_THAT([] { SubStringWithLine("a\nb", -1); },
                ThrowsMessage<OutOfRangeError>(StrEq("startLine = -1,\tlines = 3,\t Line Count : 2.")));
    // Digits and letters are judged by Unicode, not ASCII. 0xDC00 is the first low surrogate, one
    // past the high range.
    EXPECT_TRUE(CharExtension::IsDigit(u'٣') && CharExtension::IsLetter(u'中') && CharExtension::IsSymbol(u'+'));
    EXPECT_FALSE(CharExtension::IsPunctuation(u'+') || CharExtension::IsHighSurrogate(0xDC00));
}

TEST(StringExtension, Encodes) {
    EXPECT_EQ(ToHtmlSafe("a<b€\x1b 😀\n"), "a&#60;b&#8364;\x1b 😀&#10;");
    EXPECT_EQ(ToHtmlSafe("a b\nc", false, true), "a&nbsp;b<br />c");
    // The second flag encodes every character and wins over the third, which alone would write a
    // break tag.
    EXPECT_EQ(ToHtmlSafe("a \n", true, true), "&#97;&#32;&#10;");
    // UTF-16 gives the bytes 61 00, low byte first and with no byte order mark.
    EXPECT_EQ(EncodeBase64("a", Encoding::Utf16()), "YQA=");
    EXPECT_EQ(Encode("é中", Encoding::Utf8(), Encoding::Find("latin1")), "é?");
    for (const char* text : {"", "é中"}) EXPECT_EQ(Decompress(Compress(text)), text);
}

TEST(StringExtension, ReachesTheFileSystem) {
    const Testing::TempFolder temp;
    const std::string folder = CreateDirectory(CombinePaths(temp.Path().string(), {"a/", "b"}));
    const std::string file = CombinePath(folder, "c.txt");
    WriteAllText("\uFEFFone\r\n\ntwo\rthree\n", file);
    // Each of the three line endings closes a line, the byte order mark is dropped, and the final
    // newline adds no empty entry.
    EXPECT_THAT(ReadAllLines(file), ElementsAre("one", "", "two", "three"));
    // A folder that still holds a file is refused, so the file has to go first.
    EXPECT_THROW(DeleteDirectory(folder), IOError);
    EXPECT_THROW(ReadAllText(DeleteFile(file)), IOError);
    EXPECT_FALSE(ExistDirectory(DeleteDirectory(folder)));
}

}  // namespace
}  // namespace Tavo::Extension::StringExtension
