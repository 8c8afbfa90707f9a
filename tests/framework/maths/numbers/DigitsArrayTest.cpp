/*
 * Checks shifts over arrays of 32-bit words, lowest word first, and the copying, word count and
 * sign fill of DigitsArray.
 */
#include "framework/maths/numbers/DigitsArray.h"

#include <array>

#include "engine/base/Error.h"

namespace Tavo::Maths {
namespace {

TEST(DigitsArray, WordShiftsCarryAcrossWordsAndCountWhatIsLeft) {
    std::array<std::uint32_t, 3> words{1, 0, 0};
    // Forty bits are one whole word and 8 bits more, so the 1 lands in word 1 as 1 << 8 = 256, and
    // two words are in use.
    EXPECT_EQ(DigitsArray::ShiftLeft(words, 40), 2);
    EXPECT_EQ(words, (std::array<std::uint32_t, 3>{0, 256, 0}));
    EXPECT_EQ(DigitsArray::ShiftRight(words, 40), 1);
    EXPECT_EQ(words, (std::array<std::uint32_t, 3>{1, 0, 0}));

    std::array<std::uint32_t, 2> pair{0x12345678, 0x9ABCDEF1};
    // The lowest digit of the upper word, 1, moves into the top of the lower word, whose own
    // lowest digit, 8, drops out.
    EXPECT_EQ(DigitsArray::ShiftRight(pair, 4), 2);
    EXPECT_EQ(pair, (std::array<std::uint32_t, 2>{0x11234567, 0x09ABCDEF}));

    // A carry out of the top word needs a word above it.
    std::array<std::uint32_t, 2> room{0x80000001, 0};
    EXPECT_EQ(DigitsArray::ShiftLeft(room, 1), 2);
    EXPECT_EQ(room, (std::array<std::uint32_t, 2>{2, 1}));
    std::array<std::uint32_t, 1> full{0x80000000};
    EXPECT_THROW(DigitsArray::ShiftLeft(full, 1), OverflowError);
}

TEST(DigitsArray, CopiesWordsFromTheStartOfTheStoreAndExtendsTheSign) {
    const std::array<std::uint32_t, 4> source{9, 8, 7, 6};
    DigitsArray digits(3, 0);
    EXPECT_TRUE(digits.IsZero());
    digits.CopyFrom(source, 1, 3, 2);  // The third argument is not used.
    std::array<std::uint32_t, 4> target{};
    digits.CopyTo(target, 2, 2);
    EXPECT_EQ(target, (std::array<std::uint32_t, 4>{0, 0, 8, 7}));
    EXPECT_THROW(digits.CopyTo(target, 3, 2), OutOfRangeError);
    EXPECT_THROW(digits.CopyFrom(source, 3, 0, 2), OutOfRangeError);

    digits.SetDataUsed(2);
    EXPECT_EQ(digits[1], 7u);
    EXPECT_EQ(digits[5], 0u);
    digits.Set(3, DigitsArray::HiBitSet);
    EXPECT_TRUE(digits.IsNegative());
    // Word 2 is not below the used count of 2, so it reads as sign fill: all ones now, where word
    // 5 gave 0 before.
    EXPECT_EQ(digits[2], DigitsArray::AllBits);
    digits.ResetDataUsed();
    EXPECT_EQ(digits.DataUsed(), 4);
}

}  // namespace
}  // namespace Tavo::Maths
