/*
 * Checks how decimal text becomes a short label with a K, M, B or A suffix, and that text which is
 * no decimal comes back unchanged with a warning in the log.
 */
#include "framework/maths/numbers/BigNumber.h"

#include "engine/base/text/Culture.h"
#include "tests/support/LogCapture.h"

namespace Tavo::Maths {
namespace {

TEST(BigNumber, RoundsThenCutsWhateverTheDevicesCulture) {
    // German writes a comma as the decimal mark, so a label made by the current culture would read
    // "1,5" here.
    Culture::SetCurrent("de-DE");
    // 999.5 is rounded to 1000 and reads 1K, while 999999 has its later digits cut and reads 999K,
    // not 1M.
    const std::pair<const char*, const char*> cases[] = {
        {"1.5", "1.5"},
        {"12.5", "12"},
        {"0.25", "0"},
        {"-0.25", "0"},
        {"999.5", "1K"},
        {"1234.5", "1.23K"},
        {"10050", "10K"},
        {"12345", "12.3K"},
        {"100000", "100K"},
        {"999999", "999K"},
        {"1050000", "1.05M"},
        {"1999999999", "1.99B"},
        {"-5000", "-5000"},
        {"79228162514264337593543950335", "79.2A"},
        {" 1,234,567 ", "1.23M"},
        {"5000-", "-5000"},
    };
    for (auto [amount, shown] : cases) EXPECT_EQ(BigNumber::Format(amount), shown);
}

TEST(BigNumber, WarnsAndPassesOnWhatIsNoDecimal) {
    const std::pair<std::string, const char*> cases[] = {
        {"1E+20", "FormatError"}, {"12a4", "FormatError"}, {"79228162514264337593543950336", "OverflowError"}};
    for (const auto& [text, failure] : cases) {
        Testing::LogCapture log;
        EXPECT_EQ(BigNumber::Format(text), text);
        EXPECT_THAT(log.Warnings(),
                    testing::ElementsAre(testing::StartsWith("BigNumber Error" + text + "\n" + failure)));
    }
}

}  // namespace
}  // namespace Tavo::Maths
