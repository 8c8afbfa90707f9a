#include <climits>

#include <gtest/gtest.h>

#include "framework/data/containers/KeyValueSet.h"
#include "framework/data/containers/ListSection.h"
#include "framework/data/containers/MultiDictionary.h"
#include "framework/data/containers/Tuple.h"
#include "framework/data/values/BoolVectors.h"
#include "framework/data/values/PropertyValue.h"
#include "framework/data/values/Range.h"
#include "framework/data/values/VariantValue.h"

namespace Tavo::Data {
namespace {

TEST(MultiDictionary, OrderCountsOnlyWhenAskedAndCollisionsNever) {
    MultiDictionary<int, int, int> unordered(false), ordered(true);
    unordered.Add(1, 2, 12);
    EXPECT_THROW(unordered.Add(2, 1, 21), ArgumentError);
    EXPECT_EQ(unordered.Get(2, 1), 12);
    int value = 9;
    EXPECT_FALSE(unordered.TryGetValue(5, 6, value));  // 5 ^ 6 is 1 ^ 2.
    EXPECT_EQ(value, 0);

    ordered.Add(1, 2, 12);
    ordered.Add(2, 1, 21);
    ordered.Remove(1, 2);
    EXPECT_THROW(ordered.Get(1, 2), MissingKeyError);
    EXPECT_EQ(ordered.Get(2, 1), 21);
}

TEST(KeyValueSet, ReadingStoresTheDefaultAndJsonKeepsEverything) {
    KeyValueSet set;
    EXPECT_EQ(set.Get("a", "first"), "first");
    EXPECT_EQ(set.Get("a", "second"), "first");
    EXPECT_EQ(set.Set<float>("n", 12), 12.0f);
    set.SetObject("list", List<int>{1, 2});
    EXPECT_THROW(set.GetObject<List<int>>("none"), ArgumentError);
    EXPECT_EQ(set.ToJson(), "{\n\t\"a\":\"first\",\n\t\"n\":\"12\",\n\t\"list\":\"[1,2]\",\n\t\"none\":null\n}");

    KeyValueSet copy(set.ToJson());
    EXPECT_EQ(copy.Get<int>("n"), 12);
    EXPECT_EQ(copy.GetObject<List<int>>("list"), (List<int>{1, 2}));
}

TEST(SmallContainers, SectionsWriteThroughAndTuplesCompareByItems) {
    List<int> list{1, 2, 3};
    const auto section = GetSection(list, 1, 1);
    section[1] = 9;
    EXPECT_EQ(list, (List<int>{1, 2, 9}));
    EXPECT_THROW(section[2], OutOfRangeError);

    EXPECT_TRUE(Tuple::Create(1, 2) == Tuple::Create(1, 2) && Tuple::Create(1, 2) != Tuple::Create(2, 1));
    constexpr Bool4 lastOnly{.W = true};
    EXPECT_TRUE(lastOnly.AnyTrue() && lastOnly.AnyFalse() && !lastOnly.AllTrue() && !lastOnly.AllFalse());
}

TEST(Range, KeepsItsCentreOrItsSize) {
    Range range(2, 4);
    EXPECT_EQ(range.GetIntersection({5, 8}), Range(5, 4));
    range.SetSize(6);
    EXPECT_EQ(range, Range(0, 6));
    range.SetCenter(10);
    range.Expand(1);
    EXPECT_EQ(range, Range(6, 14));
}

TEST(Range, BoxesWorkAxisByAxis) {
    const Range2 square(Range(0, 1), Range(0, 1));
    EXPECT_EQ(square.Distance({4, 5}), 5);
    EXPECT_EQ(square.SignedDistance2({-1, 0.5f}), Vector2(-1, 0));
    EXPECT_FALSE(square.Contains({0.5f, 2}));

    Range3 box(Vector3::Zero(), Vector3::One());
    box.Encapsulate(Vector3(-1, 0, 3));
    EXPECT_EQ(box.Center(), Vector3(0, 0.5f, 1.5f));
    EXPECT_EQ(box.GetIntersection(Range3(Vector3::One(), Vector3(9, 9, 2))).Size(), Vector3(0, 0, 1));
}

TEST(PropertyValue, PartsAddUpAndEverySetIsHeard) {
    PropertyInt speed = 10;
    speed.SetBuffValue(2);
    speed.SetEquipValue(3);
    List<int> heard;
    speed.OnBaseValueChange += [&](int from, int to) { heard.AddRange({-from, -to}); };
    speed.OnValueChange += [&](int from, int to) { heard.AddRange({from, to}); };

    speed.SetValue(20);
    speed.SetBuffValue(2);
    EXPECT_EQ(heard, (List<int>{-10, -20, 15, 25, 25, 25}));
    heard.Clear();
    speed.Reset(1);
    EXPECT_EQ(heard, (List<int>{-20, -1, 25, 6, 6, 4, 4, 1}));

    speed.SetBuffValue(4);
    EXPECT_EQ((++speed).BaseValue(), 6);
    EXPECT_FALSE(speed.OnValueChange);
    speed.SetBuffValue(1);
    EXPECT_EQ((speed--).Value(), 7);
    EXPECT_EQ(speed.Value(), 6);
    EXPECT_EQ(speed.BuffValue(), 0);
    EXPECT_TRUE(PropertyFloat(1) == PropertyFloat(1.0000005f) && PropertyFloat(1) != 1.00001f);
}

TEST(PropertyValue, ABuffObjectStandsInForTheBase) {
    const auto plain = MakeShared<Object>(), golden = MakeShared<Object>();
    PropertyObject<Shared<Object>> skin = plain;
    skin.SetBuffValue(golden);
    EXPECT_EQ(skin.Value(), golden);
    skin.SetBuffValue(nullptr);
    EXPECT_EQ(skin.Value(), plain);
}

TEST(VariantValue, ArithmeticFollowsTheLeftOperand) {
    using V = VariantValue;
    const std::pair<V, Value> cases[] = {
        {V(std::uint8_t{200}) + std::uint8_t{100}, 300},
        {V(0u) - 1, UINT_MAX},
        {V(7) / 0, 0},
        {V(INT_MIN) / -1, INT_MIN},
        {V(5) + 2.5f, 7},
        {V(5) + "12", 17},
        {V(true) + 5, 6},
        {++V(true), true},
        {--V(Decimal::Parse("1.5")), Decimal::Parse("0.5")},
        {V("banana") - "an", "ba"},
        {V("a") - "", "a"},
        {V("a") + 1, "a1"},
        {V("a") * 3, "a"},
        {V() + 1, nullptr},
    };
    for (const auto& [result, expected] : cases) EXPECT_EQ(result.Get(), expected) << expected.ToString();
    EXPECT_THROW(V(std::uint8_t{1}) + 300, OverflowError);
    EXPECT_THROW(V(1) + "x", FormatError);
}

TEST(VariantValue, ComparesWhatItHoldsAndReinterpretsOnlyNumbers) {
    VariantValue reused = std::int64_t{-1};
    reused.Set(0x3F800000);
    EXPECT_TRUE(reused == VariantValue(0x3F800000));
    EXPECT_EQ(reused.Hash(), VariantValue(0x3F800000).Hash());
    EXPECT_FALSE(VariantValue(Decimal(1)) == VariantValue(Decimal(2)));
    EXPECT_TRUE(VariantValue("a") == VariantValue(std::string("a")));

    EXPECT_EQ(reused.Get(VariantType::Float32), Value(1.0f));
    EXPECT_TRUE(reused.Get(VariantType::String).IsNull());
    reused.Set(Vector2());
    EXPECT_EQ(reused.Type, VariantType::Int32);
    reused.Set(nullptr);
    EXPECT_EQ(static_cast<int>(reused), 0);
    EXPECT_THROW(reused.ToString(), NullReferenceError);
}

}  // namespace
}  // namespace Tavo::Data
