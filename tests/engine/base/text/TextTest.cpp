/*
 * Checks the text helpers: conversion between encodings, trimming and splitting, Base64,
 * comparison by culture, regular expressions and composite formats. Strings are UTF-8, so many
 * cases use characters of several bytes to catch code that works byte by byte.
 */
#include "engine/base/text/Base64.h"
#include "engine/base/text/CultureText.h"
#include "engine/base/text/Encoding.h"
#include "engine/base/text/Format.h"
#include "engine/base/text/Regex.h"
#include "engine/base/text/Strings.h"
#include "engine/base/text/Utf16.h"

namespace Tavo {
namespace {

using testing::ElementsAre;

TEST(Utf16, LoneSurrogatesSurviveAndMalformedBytesDoNot) {
    EXPECT_EQ(ToUtf16("aé中😀"), u"aé中😀");
    EXPECT_EQ(ToUtf8(u"aé中😀"), "aé中😀");
    // A low half comes first and a high half last, so neither has a partner, yet both must survive
    // the round trip.
    const std::u16string lone{0xDE00, u'x', 0xD83D};
    EXPECT_EQ(ToUtf16(ToUtf8(lone)), lone);
    // The first three bytes are an overlong form and the last two a cut-off character; each run
    // becomes a single replacement mark.
    EXPECT_EQ(ToUtf16("\xE0\x80\xAFx\xE4\xB8"), u"\uFFFDx\uFFFD");
}

TEST(Strings, KnowUnicodeSpacesAndCase) {
    EXPECT_EQ(Strings::Trim("\u3000\t à \u00A0"), "à");
    EXPECT_EQ(Strings::ToUpper("éa1"), "ÉA1");
    EXPECT_THAT(Strings::Split(",a,,b", ','), ElementsAre("", "a", "", "b"));
    // The search goes on after the inserted text, so the new "a" does not join the remaining one.
    EXPECT_EQ(Strings::Replace("aaa", "aa", "a"), "aa");
}

TEST(Base64, MatchesTheStandardsExamples) {
    for (auto [plain, coded] : {std::pair{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}}) {
        EXPECT_EQ(Base64::Encode(BytesOf(plain)), coded);
        EXPECT_EQ(TextOf(Base64::Decode(coded)), plain);
    }
    // The rows are missing padding, too much padding, data after the padding, and a character
    // outside the alphabet.
    for (const char* text : {"Zg", "Z===", "Zg==Zg==", "Zm9*"}) EXPECT_THROW(Base64::Decode(text), FormatError) << text;
}

TEST(Encoding, ConvertsSubstitutesAndHeedsMarks) {
    EXPECT_EQ(Encoding::Find("GBK").GetBytes("中"), (Bytes{0xD6, 0xD0}));
    EXPECT_EQ(TextOf(Encoding::Ascii().GetBytes("aé")), "a?");
    EXPECT_EQ(Encoding::Utf8().GetString(Bytes{'a', 0xFF}), "a\uFFFD");
    // The leading FE FF marks big-endian UTF-16 and overrides the encoding that was asked for.
    EXPECT_EQ(Encoding::Utf8().GetMarkedString(Bytes{0xFE, 0xFF, 0, 'a'}), "a");
    EXPECT_THROW(Encoding::Find("nothing"), ArgumentError);
}

TEST(CultureText, ComparesByLanguageOrByUnit) {
    using enum StringComparison;
    // Calls that name no culture use this one, which is why the last line expects a dotted
    // capital.
    Culture::SetCurrent("tr-TR");
    EXPECT_LT(CultureText::Compare("a", "B", InvariantCulture), 0);
    // By code unit "B" is 66 and "a" is 97, so the order is reversed.
    EXPECT_GT(CultureText::Compare("a", "B", Ordinal), 0);
    // A plain e followed by a combining accent equals the single é by language, but not by unit.
    EXPECT_TRUE(CultureText::Contains("un cafe\u0301", "CAFÉ", InvariantCultureIgnoreCase));
    EXPECT_FALSE(CultureText::Contains("un cafe\u0301", "CAFÉ", OrdinalIgnoreCase));
    EXPECT_TRUE(CultureText::EndsWith("cafe\u0301", "é"));
    EXPECT_FALSE(CultureText::EndsWith("éa", "é"));
    EXPECT_EQ(CultureText::ToUpper(U'i'), U'İ');
}

TEST(Regex, ReplacesSplitsAndGivesUp) {
    // For "1" the second group is unset and gives nothing, $& is the whole match, $$ is a dollar,
    // and $9 stays as written because there is no such group.
    EXPECT_EQ(Regex(R"((\d)(x)?)").Replace("é1-2x", "[$2${1}$&$$$9]"), "é[11$$9]-[x22x$$9]");
    // A captured separator is kept among the parts; the commas capture nothing and add none.
    EXPECT_THAT(Regex("(-)|,").Split("a-b,,c"), ElementsAre("a", "-", "b", "", "c"));
    EXPECT_TRUE(Regex("^b$", {.IgnoreCase = true, .Multiline = true}).IsMatch("a\nB\nc"));
    EXPECT_THROW(Regex("("), ArgumentError);
    // The nested repeats can split the letters in exponentially many ways before failing, so the
    // search must stop at a limit.
    EXPECT_THROW(Regex("^(a+)+$").IsMatch(std::string(50, 'a').append("!")), MatchLimitError);
}

TEST(Format, FillsAndAlignsItems) {
    // A positive width pads on the left and a negative one on the right. Doubled braces are
    // literal, and null gives no text.
    EXPECT_EQ(Format("{0:F2} of {1,3}|{2,-3}|{{{3}}}{4}", 1.5f, 7, "é", true, nullptr), "1.50 of   7|é  |{True}");
    EXPECT_EQ(Format(Culture::Find("de-DE"), "{0}", 1.5), "1,5");
    for (const char* format : {"{1}", "{0", "}", "{}", "{0,}"}) EXPECT_THROW(Format(format, 1), FormatError) << format;
}

}  // namespace
}  // namespace Tavo
