/*
 * Checks ChangeType between numbers, text, characters, enums and dates, first where a conversion
 * succeeds and then where it throws. The failures fall into three errors: a value out of range,
 * text of the wrong form, and a pair of types with no conversion.
 */
#include "engine/base/value/Convert.h"

#include "engine/base/maths/Vector3.h"
#include "engine/base/numbers/Decimal.h"
#include "engine/base/time/DateTime.h"

namespace Tavo {
namespace {

enum class Crop { Wheat, Corn };
TAVO_ENUM(Crop, Wheat, Corn)

TEST(Convert, ConvertsAmongThePlainTypes) {
    // Halves go to the even neighbour: 2.5 gives 2 and -3.5 gives -4. The second value of a pair
    // also supplies the target type.
    const std::pair<Value, Value> cases[] = {
        {2.5, 2},
        {-3.5f, -4},
        {Decimal::Parse("254.5"), std::uint8_t{254}},
        {0.1f, Decimal::Parse("0.1")},
        {0x1p63, std::uint64_t{1} << 63},
        {UINT64_MAX, "18446744073709551615"},
        {true, 1.0f},
        {0.25, true},
        {" tRUe ", true},
        {false, "False"},
        {"1,5", 15.0},
        {"-128", std::int8_t{-128}},
        {u'A', 65},
        {65, u'A'},
        {"é", u'é'},
        {Crop::Corn, 1},
        {Crop::Corn, "Corn"},
        {"06/15/2024 13:45:30", DateTime(2024, 6, 15, 13, 45, 30)},
    };
    for (const auto& [from, to] : cases)
        EXPECT_TRUE(ChangeType(from, to.GetType()) == to) << from.ToString() << " to " << to.GetType().Name();
}

TEST(Convert, EachKindOfFailureHasItsError) {
    // 255.5 rounds to the even 256, one past the type's range, whereas 254.5 above still fits.
    EXPECT_THROW(ChangeType<std::uint8_t>(255.5), OverflowError);
    EXPECT_THROW(ChangeType<std::int64_t>(0x1p63), OverflowError);
    EXPECT_THROW(ChangeType<int>(std::nan("")), OverflowError);
    EXPECT_THROW(ChangeType<int>("1.0"), FormatError);
    EXPECT_THROW(ChangeType<int>(nullptr), InvalidCastError);
    EXPECT_THROW(ChangeType<Crop>(1), InvalidCastError);
    EXPECT_THROW(ChangeType<float>(u'A'), InvalidCastError);
    EXPECT_THROW(ChangeType<std::string>(Vector3()), InvalidCastError);
    // Null converts to a null string, though not to an int.
    EXPECT_TRUE(ChangeType(nullptr, TypeOf<std::string>()).IsNull());
}

}  // namespace
}  // namespace Tavo
