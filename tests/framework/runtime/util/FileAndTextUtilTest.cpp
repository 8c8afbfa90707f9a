#include "engine/base/text/Culture.h"
#include "framework/runtime/util/CompressUtil.h"
#include "framework/runtime/util/FileUtil.h"
#include "framework/runtime/util/RegexUtil.h"
#include "framework/runtime/util/StrUtil.h"
#include "tests/support/TempFolder.h"

namespace Tavo::Util {
namespace {

TEST(CompressUtil, PacksVisibleFilesAndUnpacksThem) {
    const Testing::TempFolder temp;
    const DirectoryInfo folder(temp.Path());
    temp.Write("a.txt", "wheat");
    temp.Write(".hidden", "corn");
    CompressUtil::Compress(folder);
    temp.Write("a.txt", "changed");
    CompressUtil::Decompress(FileInfo(temp.Path() / "a.txt.gz"));
    EXPECT_EQ(temp.Read("a.txt"), "wheat");
    EXPECT_EQ(folder.GetFiles().Count(), 3);
}

TEST(CompressUtil, AFailedUnpackingLosesAndLeavesNothing) {
    const Testing::TempFolder temp;
    EXPECT_THROW(CompressUtil::Decompress(FileInfo(temp.Write("save", "precious"))), ArgumentError);
    EXPECT_THROW(CompressUtil::Decompress(FileInfo(temp.Write("save.gz", "not gzip"))), FormatError);
    EXPECT_EQ(temp.Read("save"), "precious");
    EXPECT_EQ(DirectoryInfo(temp.Path()).GetFiles().Count(), 2);
}

TEST(FileUtil, GoesByTheLastExtensionExactly) {
    EXPECT_TRUE(FileUtil::FileFormatCheck("a/b.tar.png", FileType::Picture));
    EXPECT_TRUE(FileUtil::FileFormatCheck("lua", FileType::Script));
    EXPECT_FALSE(FileUtil::FileFormatCheck("a/b.PNG", FileType::Picture));
    EXPECT_TRUE(FileUtil::IsDirectoryEmpty("no/such/folder"));
    EXPECT_FALSE(FileUtil::IsDirectoryEmpty("tests"));
}

TEST(StrUtil, SplitsJoinsAndChangesWidth) {
    Culture::SetCurrent("de-DE");
    EXPECT_THAT(StrUtil::SplitToFloat("1,5;2", ';'), testing::ElementsAre(1.5f, 2));
    EXPECT_THROW(StrUtil::SplitToInt("1,,3", ','), FormatError);
    EXPECT_EQ(StrUtil::ArrayToString({1, nullptr, "x"}, "-"), "1--x");
    EXPECT_EQ(StrUtil::ToSBC("A ~中"), "Ａ\u3000～中");
    EXPECT_EQ(StrUtil::ToDBC("Ａ\u3000～中"), "A ~中");
}

TEST(RegexUtil, EachPatternTellsAGoodTextFromABadOne) {
    using namespace RegexUtil;
    const std::tuple<const Regex& (*)(), const char*, const char*> cases[] = {
        {RegexNumber, "a1", "a"},
        {RegexXml, "my-file1.XML", "1.xml"},
        {RegexHtml, "<b>x</b>", "x<b>"},
        {RegexPhoneNumber, "13812345678", "12812345678"},
        {RegexDoubleByte, "中", "é"},
        {RegexSpaceLine, "\n \r", "\r\n"},
        {RegexDate, "2024-6-5", "24-6-5"},
        {RegexMonth, "09", "13"},
        {RegexDay, "31", "32"},
        {RegexID, "ab_12", "1abcd"},
        {RegexPwd, "abcdé1", "abc"},
        {RegexPwdStrong, "Abcdefg1", "abcdefg1"},
        {RegexDomainName, "a-b.org", "org"},
        {RegexEmail, "a.b@c.de", "a@b"},
        {RegexUrl, "ftp://x", "ftp:x"},
        {RegexIpV4, "192.168.0.1", "256.1.1.1"},
        {RegexIpV4OrV6, "0:0:0:0:0:ffff:1.2.3.4", "1.2.3.4"},
        {RegexQQ, "10000", "01234"},
        {RegexChinese, "中", "中文"},
        {RegexTelephone, "18812345678", "18412345678"},
        {RegexPhone, "010-12345678", "010-123"},
        {RegexPostCode, "100000", "012345"},
        {RegexChineseID, "123456789012345", "12345"},
        {RegexChineseIDShort, "1234567x", "123x"},
    };
    for (auto [regex, good, bad] : cases)
        EXPECT_TRUE(regex().IsMatch(good) && !regex().IsMatch(bad)) << regex().Pattern();
    EXPECT_EQ(RegexSpaceAtStartOrEnd().Replace("  a b ", ""), "a b");
}

}  // namespace
}  // namespace Tavo::Util
