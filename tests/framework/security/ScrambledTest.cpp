/*
 * Checks that the scrambled value types behave like the plain values they wrap, and where they
 * differ on purpose. One table takes a sample of each type through wrapping, text, serialization
 * and defaults. The other tests look at raw bits, arithmetic at the limits, the two kinds of
 * equality, and ordering, conversion and formatting.
 */
#include "framework/security/scrambled/Scrambled.h"

#include <climits>

#include <gtest/gtest.h>

#include "engine/reflect/BinarySerializer.h"
#include "framework/security/scrambled/AntiCheatExtension.h"

namespace Tavo::Security {
namespace {

TEST(Scrambled, EveryTypeReadsAndSerializesAsItsPlainValue) {
    const List<Value> plains = {true,
                                std::uint8_t{200},
                                u'é',
                                Decimal::Parse("-1.50"),
                                0.1,
                                0.1f,
                                7,
                                std::int64_t{1} << 40,
                                std::int16_t{-3},
                                "玉米",
                                Color(1, 0.5f, 0, 1),
                                Quaternion(),
                                Vector2(1, 2),
                                Vector3(1, 2, 3),
                                Vector4(1, 2, 3, 4)};
    // A type added to the dictionary without a sample here fails at this line.
    ASSERT_EQ(plains.Count(), AntiCheatTypeDic().Count());
    for (const Value& plain : plains) {
        const Value scrambled = TryParseAntiCheatValue(plain);
        SCOPED_TRACE(scrambled.GetType().Name());
        EXPECT_TRUE(IsAntiCheatValue(scrambled.GetType()));
        EXPECT_EQ(scrambled.ToString(), plain.ToString());
        EXPECT_EQ(TryParseSourceValue(BinarySerializer::Deserialize(BinarySerializer::Serialize(scrambled))), plain);
        EXPECT_EQ(TryParseSourceValue(DefaultAntiCheatValue(scrambled.GetType())), plain.GetType().Create());
    }
    // In memory a cInt is its value xor the inverted key. Serialized data holds the plain value
    // instead, as the next check shows for a string.
    EXPECT_EQ(std::bit_cast<int>(cInt(7)), 7 ^ ~cGlobal::Key());
    EXPECT_NE(TextOf(BinarySerializer::Serialize(cString("plain text"))).find("plain text"), std::string::npos);
}

TEST(Scrambled, UnassignedAndTamperedValuesReadWrongly) {
    // An unassigned cInt holds zero bits, and 0 ^ ~key is ~key, which equals -(key + 1).
    EXPECT_EQ(cInt().Value(), -(cGlobal::Key() + 1));
    EXPECT_TRUE(std::isnan(cFloat().Value()));
    EXPECT_THROW(cString().Value(), ArgumentError);
    EXPECT_FALSE(cBool().Value());
    EXPECT_FALSE(std::bit_cast<cBool>(std::bit_cast<int>(cBool(true)) ^ 1).Value());
}

TEST(Scrambled, CountersWrapAndDecimalsOverflow) {
    cShort small = std::int16_t{SHRT_MAX};
    EXPECT_EQ((++small).Value(), SHRT_MIN);
    cInt count = 5;
    // The old value 5 is returned and 4 is kept, so adding 1 gives 5 again.
    EXPECT_EQ((count--).Value(), 5);
    EXPECT_EQ(count + 1, 5);
    cDecimal coins = Decimal::MaxValue();
    EXPECT_THROW(++coins, OverflowError);
}

TEST(Scrambled, FractionsAreEqualWithinATolerance) {
    // The operators allow a small difference, while Equals wants the exact value. NaN turns this
    // round below: the operator finds it unequal to itself, and Equals finds it equal.
    EXPECT_TRUE(cFloat(1) == cFloat(1.0000005f));
    EXPECT_FALSE(cFloat(1).Equals(1.0000005f));
    EXPECT_TRUE(cDouble(1) != cDouble(1.0000005));
    EXPECT_TRUE(cFloat(NAN) != cFloat(NAN) && cFloat(NAN).Equals(NAN));
    EXPECT_TRUE(cDecimal(1) != Decimal::Parse("1.000001") && cDecimal(1) == Decimal::Parse("1.0000009"));
    // The difference of these two does not fit in a Decimal, yet comparing them must not throw.
    EXPECT_TRUE(cDecimal(Decimal::MaxValue()) != Decimal::MinValue());

    const Color red(1, 0, 0, 1), nearlyRed(1, 5e-7f, 0, 1);
    EXPECT_TRUE(cColor(red) == nearlyRed && !cColor(red).Equals(nearlyRed));
    EXPECT_TRUE(cVector3(Vector3(1, 2, 3)) != Vector3(1, 2, 4));
    EXPECT_FALSE(cInt(1).Equals(Value(1)));
}

TEST(Scrambled, OrdersConvertsAndFormatsAsItsPlainValue) {
    Culture::SetCurrent("de-DE");
    // Compared with a string, "a" (97) follows "B" (66) by character code. Compared with a Value,
    // it comes first, as in a dictionary.
    EXPECT_GT(cString("a").CompareTo("B"), 0);
    EXPECT_LT(cString("a").CompareTo(Value("B")), 0);
    EXPECT_THROW(cInt(1).CompareTo(Value(1.0f)), ArgumentError);

    EXPECT_EQ(cString("12").ToInt32(), 12);
    EXPECT_THROW(cInt(300).ToByte(), OverflowError);
    EXPECT_THROW(cInt(1).ToDateTime(), InvalidCastError);
    EXPECT_EQ(cFloat(1.5f).ToString(), "1.5");
    // A format brings in the German decimal comma. Plain ToString and the vector below keep the
    // point.
    EXPECT_EQ(cFloat(1.5f).ToString("F2"), "1,50");
    EXPECT_EQ(cVector2(Vector2(1, 2)).ToString("F1"), "(1.0, 2.0)");
    EXPECT_EQ(TryParseAntiCheatValue("12", TypeOf<cLong>()).As<cLong>().Value(), 12);
}

}  // namespace
}  // namespace Tavo::Security
