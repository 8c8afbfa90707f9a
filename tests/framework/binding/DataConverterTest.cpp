/*
 * Checks how a value is turned into the type that a destination wants. Convert looks up the
 * converter for the pair of types and runs it; a pair without a registration of its own gets the
 * shared default converter.
 */
#include <gtest/gtest.h>

#include "engine/base/maths/Color.h"
#include "engine/render/texture/Texture2D.h"
#include "framework/binding/Corvel.h"
#include "framework/binding/converters/CommonConverter.h"

namespace Tavo::DataBinding {
namespace {

Value Convert(const Value& data, const Type& type) {
    return DataConverter::GetConverter(data.GetType(), type).To(data, type);
}

// Halves round to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. What cannot be converted
// gives a default instead of an exception: "abc" becomes 0, and so does 3000000000, which is above
// the int maximum of 2147483647. For a list the result is null.
TEST(CommonConverter, ConvertsByTheFirstRuleThatApplies) {
    struct Case {
        Value Data;
        const Type& Target;
        Value Expected;
    };
    const Color colour(1, 0.5f, 0, 1);
    const Case cases[] = {
        {2.5f, TypeOf<int>(), 2},
        {3.5f, TypeOf<int>(), 4},
        {std::string("12"), TypeOf<int>(), 12},
        {std::string("abc"), TypeOf<int>(), 0},
        {std::string("TRUE"), TypeOf<bool>(), true},
        {std::string("1.5"), TypeOf<float>(), 1.5f},
        {42, TypeOf<std::string>(), std::string("42")},
        {0.25f, TypeOf<std::string>(), std::string("0.25")},
        {colour, TypeOf<std::string>(), Value(colour.ToString())},
        {colour, TypeOf<Value>(), colour},
        {colour, TypeOf<int>(), 0},
        {colour, TypeOf<Color>(), colour},
        {true, TypeOf<int>(), 1},
        {7, TypeOf<bool>(), true},
        {3000000000.0, TypeOf<int>(), 0},  // Out of range.
        {std::string("x"), TypeOf<Color>(), Color()},
        {std::string("x"), TypeOf<List<int>>(), Value()},
    };
    for (const Case& item : cases)
        EXPECT_TRUE(Convert(item.Data, item.Target).Equals(item.Expected))
            << item.Data.ToString() << " to " << item.Target.Name() << " gave "
            << Convert(item.Data, item.Target).ToString();
    // A null value stays null even for int, unlike unreadable text, which gives 0.
    EXPECT_TRUE(DataConverter::Default()->To({}, TypeOf<int>()).IsNull());
}

TEST(CommonConverter, PassesAnObjectOfADerivedClassUnchanged) {
    const auto texture = MakeShared<Texture2D>(2, 2);
    const Value converted = Convert(texture, TypeOf<Texture>());
    // Compares addresses, so a copy of the texture would fail.
    EXPECT_EQ(converted.AsObject(), texture.Get());
}

/// Halves every number it is given.
class HalvingConverter : public DataConverter {
public:
    // Dividing by 2.0f keeps the fraction: 5 gives 2.5, which plain conversion would not, so the
    // result shows which converter ran.
    Value To(const Value& data, const Type&) override { return data.As<int>() / 2.0f; }
};

TEST(DataConverter, ARegisteredConverterServesExactlyItsPair) {
    Corvel::RegisterConverter(TypeOf<int>(), TypeOf<float>(), MakeShared<HalvingConverter>());
    EXPECT_TRUE(Convert(5, TypeOf<float>()).Equals(2.5f));
    // Types are matched exactly: a 16-bit 5 misses the int registration and stays 5.
    EXPECT_TRUE(Convert(std::int16_t{5}, TypeOf<float>()).Equals(5.0f));
    EXPECT_EQ(&Corvel::GetConverter(TypeOf<int>(), TypeOf<double>()), DataConverter::Default().Get());
}

}  // namespace
}  // namespace Tavo::DataBinding
