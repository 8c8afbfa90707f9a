/*
 * Checks how value tweens blend their types, where their two ends come from, and what Reset
 * restores. Most tests sample a tween directly at a chosen factor, so no time has to pass; the
 * test of end modes also runs frames, because it needs loops to start. Values are observed through
 * a callback or through the tween's own Value.
 */
#include "framework/tween/catalogue/kinds/ValueKinds.h"

#include "framework/tween/catalogue/plain/PlainNumbers.h"
#include "framework/tween/catalogue/plain/PlainShapes.h"
#include "framework/tween/catalogue/plain/PlainVectors.h"
#include "framework/tween/catalogue/plain/TweenString.h"
#include "framework/tween/core/util/RandomUtil.h"
#include "tests/framework/tween/TweenTest.h"

namespace Tavo::Testing {
namespace {

using ValueKindsTest = TweenTest;

/// What the callback hears half way.
template <class T>
T Halfway(T from, T to, auto... options) {
    T heard{};
    // The options go in ahead of the callback; for angles, a single true asks for the short way
    // round.
    const auto tween = Velora::Value(from, to, 1, options..., [&](T value) { heard = value; });
    tween->Animation->Sample(0.5f);
    // The callback writes to a local variable of this function, so the tween has to end before the
    // function returns.
    Stop(tween);
    return heard;
}

TEST_F(ValueKindsTest, EachTypeBlendsByItsRule) {
    EXPECT_EQ(Halfway(false, true), false);
    // 1.5 gives 2 and so does the 2.5 of the next line: halves round to the even neighbour.
    EXPECT_EQ(Halfway(0, 3), 2);
    EXPECT_EQ(Halfway(0, 5), 2);
    // The difference is too small for single precision, so doubles must be blended as doubles.
    EXPECT_EQ(Halfway(1.0, 1 + 0x1p-40), 1 + 0x1p-41);
    EXPECT_EQ(Halfway<std::int64_t>(0, 1LL << 40), 1LL << 39);
    // A falling range must not wrap, although 100 - 200 is negative and the type is unsigned.
    EXPECT_EQ(Halfway<std::uint8_t>(200, 100), 150);
    EXPECT_EQ(Halfway<std::uint32_t>(1u << 30, 3u << 30), 1u << 31);
    EXPECT_EQ(Halfway(350.0f, 10.0f), 180);
    // Taken as an angle, 10 is reached as 370, and halfway from 350 is 360. The result is not
    // wrapped back to 0.
    EXPECT_EQ(Halfway(350.0f, 10.0f, true), 360);
    // Each component picks its own short way: 350 climbs to 370 while 10 falls to -10.
    EXPECT_EQ(Halfway(Vector2(350, 10), Vector2(10, 350), true), Vector2(360, 0));
    EXPECT_THAT(Halfway(Vector3(0, 20, 0), Vector3(0, 400, 0), true), IsNear(Vector3(0, 30, 0)));
    EXPECT_EQ(Halfway(Vector3Int(0, 0, 0), Vector3Int(1, 3, -3)), Vector3Int(0, 2, -2));
    EXPECT_THAT(Halfway(Quaternion(), Quaternion::Euler(0, 90, 0)), IsNear(Quaternion::Euler(0, 45, 0)));
    EXPECT_EQ(Halfway(Color32(255, 0, 0), Color32(0, 0, 255)), Color32(128, 0, 128));
    EXPECT_EQ(Halfway(Rect(), Rect(2, 4, 6, 8)), Rect(1, 2, 3, 4));
    EXPECT_EQ(Halfway(RectOffset(), RectOffset(2, 4, 6, 8)), RectOffset(1, 2, 3, 4));
    EXPECT_EQ(Halfway(Bounds(), Bounds({2, 0, 0}, {4, 4, 4})), Bounds({1, 0, 0}, {2, 2, 2}));
    // The target's visible text grows from the front, with its tag closed early, while the old
    // text shrinks from its end: two letters of each at half way.
    EXPECT_EQ(Halfway<std::string>("ABCD", "<b>WXYZ</b>"), "<b>WX</b>AB");
}

// Both ends are equal, so the blend has to return them unchanged. Converting a float beyond the
// range back to an integer is undefined in C++, which makes the limit necessary.
TEST_F(ValueKindsTest, IntegersStopAtTheEndsOfTheirRange) {
    // In single precision, each of these rounds up to one more than its type can hold.
    EXPECT_EQ(Halfway(INT32_MAX, INT32_MAX), INT32_MAX);
    EXPECT_EQ(Halfway(INT64_MAX, INT64_MAX), INT64_MAX);
    EXPECT_EQ(Halfway(UINT32_MAX, UINT32_MAX), UINT32_MAX);
}

TEST_F(ValueKindsTest, ColoursBlendByHueOrFollowAGradient) {
    const auto tween = Velora::Create<Velora::TweenColor>();
    // Hue runs from red at 0 to blue at 240 degrees and passes green at 120; an RGB blend would
    // give a dark purple. Alpha is blended alongside, from 1 to 0.
    tween->SetColorLerpMode(Velora::ColorLerpMode::HSV).SetFrom(Color::Red()).SetTo({0, 0, 1, 0});
    tween->Animation->Sample(0.5f);
    EXPECT_THAT(tween->Value(), IsNear(Color(0, 1, 0, 0.5f)));

    // Reversing also turns the gradient round, so 0.25 reads the black-to-white gradient at 0.75.
    tween->SetColorMode(Velora::ColorMode::Gradient).ReverseFromTo();
    tween->Animation->Sample(0.25f);
    EXPECT_THAT(tween->Value(), IsNear(Color(0.75f, 0.75f, 0.75f)));
}

TEST_F(ValueKindsTest, ResetDropsWhatWasSetAndPutsBackTheKindsEnds) {
    const auto tween = Velora::Create<Velora::TweenColor>();
    int calls = 0;
    tween->SetColorMode(Velora::ColorMode::Gradient)
        .SetColorLerpMode(Velora::ColorLerpMode::HSV)
        .SetGradient(Gradient::Between(Color::Red(), Color(0, 0, 1, 0)));
    tween->SetFromRandom(Color::Red(), Color::Red()).SetToGetter([] { return Color::Red(); });
    tween->SetValueGetter([] { return Color::Red(); }).SetValueSetter([&](Color) { ++calls; });
    tween->SetOnUpdate([&](Color) { ++calls; }).SetAxisX(false);
    // Lets the tween draw its ends once, so that Reset also has prepared values to clear.
    tween->PrepareSample();
    tween->Reset();

    EXPECT_EQ(tween->ColorMode, Velora::ColorMode::FromTo);
    EXPECT_EQ(tween->ColorLerpMode, Velora::ColorLerpMode::RGB);
    EXPECT_EQ(tween->Gradient, Gradient::Between(Color::Black(), Color::White()));
    // Function objects cannot be compared with each other, so the getter is reduced to whether one
    // is set.
    const auto parts = [](const Velora::ColorValue& end) {
        return std::tuple(end.Mode, end.Value, end.RandomFrom, end.RandomTo, static_cast<bool>(end.ValueGetter));
    };
    const Color none(0, 0, 0, 0);
    EXPECT_EQ(parts(tween->From),
              std::tuple(Velora::TweenValueMode::Value, Color::Black(), none, Color::Black(), false));
    EXPECT_EQ(parts(tween->To), std::tuple(Velora::TweenValueMode::Value, Color::White(), none, Color::White(), false));
    EXPECT_FALSE(tween->ValueGetter || tween->ValueSetter || tween->OnUpdate);
    EXPECT_EQ(tween->Axis, Velora::AxisConstraint::All);
    EXPECT_FALSE(tween->EnableAxis);

    // The ends are taken anew after Reset. Blending black to white shows that neither the old
    // random red nor the getter is still in use.
    tween->PrepareSample();
    tween->Sample(0.5f);
    EXPECT_EQ(tween->Value(), Color(0.5f, 0.5f, 0.5f, 1));
    // The removed setter and listener both count their calls, so a leftover of either would show
    // here.
    EXPECT_EQ(calls, 0);
}

TEST_F(ValueKindsTest, EachKindResetsToItsOwnEnds) {
    // The type_identity argument carries the tween type, since a lambda's template argument is
    // awkward to name in a call.
    const auto check = []<class T>(std::type_identity<T>, const typename T::ValueType& from,
                                   const typename T::ValueType& to) {
        SCOPED_TRACE(TypeOf<T>().Name());
        const auto tween = Velora::Create<T>();
        // The ends are stored the wrong way round and their modes changed, so that Reset has
        // something to put back.
        tween->SetFromRandom(to, to).SetToCurrent().SetFrom(to).SetTo(from);
        tween->Reset();
        EXPECT_EQ(tween->From.Value, from);
        EXPECT_EQ(tween->To.Value, to);
        EXPECT_EQ(tween->From.RandomFrom, Velora::ZeroValue<typename T::ValueType>());
        EXPECT_EQ(tween->To.RandomTo, to);
        EXPECT_EQ(tween->From.Mode, Velora::TweenValueMode::Value);
        EXPECT_EQ(tween->To.Mode, Velora::TweenValueMode::Value);
    };
    check(std::type_identity<Velora::TweenBoolean>(), false, true);
    check(std::type_identity<Velora::TweenLong>(), 0, 1);
    check(std::type_identity<Velora::TweenQuaternion>(), Quaternion::Identity(), Quaternion::Identity());
    check(std::type_identity<Velora::TweenRect>(), Rect(), Rect());
    check(std::type_identity<Velora::TweenRectOffset>(), RectOffset(), RectOffset(1, 1, 1, 1));
    check(std::type_identity<Velora::TweenBounds>(), Bounds(), Bounds({}, Vector3::One()));
    check(std::type_identity<Velora::TweenBoundsInt>(), BoundsInt(), BoundsInt({}, Vector3Int::One()));
    check(std::type_identity<Velora::TweenVector3Int>(), Vector3Int(), Vector3Int::One());

    const auto text = Velora::Create<Velora::TweenString>();
    text->SetRichText(false).Reset();
    EXPECT_TRUE(text->RichText);
    const auto angles = Velora::Create<Velora::TweenVector3>();
    angles->AngleMode = Velora::AngleMode::Beyond360;
    angles->Reset();
    // Unlike RichText, the angle mode survives a Reset.
    EXPECT_EQ(angles->AngleMode, Velora::AngleMode::Beyond360);
}

TEST_F(ValueKindsTest, MaskedAxesKeepWhatTheTargetHas) {
    const auto tween = Velora::Create<Velora::TweenVector4>();
    Vector4 heard;
    // The masked y and w keep the target's 6 and 8, while x and z are blended from 0 to 1.
    tween->SetAxisY(false).SetAxisW(false).SetOnUpdate([&](Vector4 value) { heard = value; }).SetValue({5, 6, 7, 8});
    tween->Animation->Sample(0.5f);
    EXPECT_EQ(heard, Vector4(0.5f, 6, 0.5f, 8));
}

TEST_F(ValueKindsTest, EndsAreReadWhenTheirModeSays) {
    std::uint64_t goal = 1ULL << 40;
    std::uint64_t heard = 0;
    Velora::Value([] { return std::uint64_t{0}; }, [&] { return goal; }, 1,
                  [&](std::uint64_t value) { heard = value; });
    const auto tween = Play(SetLoopUnlimited(SetDuration(Velora::Create<Velora::TweenFloat>(), 0.5f)));
    // SetFrom stores 100 but leaves the random mode in force, so the start is still drawn between
    // 10 and 20.
    tween->SetFromRandom(10, 20).SetFrom(100).SetToRandomEachLoop(30, 40);
    tween->Animation->Sample(1);
    EXPECT_THAT(tween->Value(), testing::FloatNear(35, 5)) << "drawn before any loop has started";

    RunQuarters();
    const float from = tween->FromValue;
    const float to = tween->ToValue;
    // Changed in mid-run: the getter is read again for the next sample, which at half of 2^42
    // gives 2^41.
    goal *= 4;
    RunQuarters();
    EXPECT_EQ(heard, 1ULL << 41);
    EXPECT_THAT(from, testing::FloatNear(15, 5)) << "a stored value leaves the mode";
    EXPECT_EQ(tween->FromValue, from);
    // The half-second loop has come round, so the end has been drawn again, while the start keeps
    // its first draw.
    EXPECT_NE(tween->ToValue, to);
}

TEST_F(ValueKindsTest, DrawsStayBetweenTheirBounds) {
    EXPECT_GE(Velora::RandomUtil::RandomLong(5'000'000'000, 6'000'000'000), 5'000'000'000);
    // The upper bound is excluded for whole numbers, leaving one possible result per component;
    // equal bounds, as in the third, give that value.
    EXPECT_EQ(Velora::RandomUtil::RandomRectInt({1, 2, 3, 4}, {2, 3, 3, 5}), RectInt(1, 2, 3, 4));
    EXPECT_THROW(Velora::RandomUtil::RandomInt(2, 1), ArgumentError);
}

}  // namespace
}  // namespace Tavo::Testing
