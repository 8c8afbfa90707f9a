/*
 * Compares the easing functions with values from their closed forms, then checks how the two ends
 * and the optional strength shape a result. The last test covers the conversion of velocity and
 * acceleration curves into position curves. The functions are called directly, with no tween or
 * running time involved.
 */
#include "framework/tween/core/easing/EaseType.h"

#include <gtest/gtest.h>

#include "framework/tween/core/easing/AnimationCurveUtil.h"
#include "framework/tween/core/easing/EasedLerps.h"

namespace Tavo::Velora {
namespace {

TEST(EaseType, EveryEaseMeetsItsFormula) {
    struct Case {
        int Ease;
        std::array<float, 5> Expected;
    };
    // The inner times fall on both sides of one half, so the in-out eases are tested in both
    // branches: InOutQuad gives 2 * 0.45^2 = 0.405 and 1 - 2 * 0.2^2 = 0.92.
    constexpr std::array Times{0.0f, 0.2f, 0.45f, 0.8f, 1.0f};
    // Worked out in double precision from the usual closed forms.
    const Case cases[] = {
        {EaseType::Custom, {0, 0.2f, 0.45f, 0.8f, 1}},
        {EaseType::Linear, {0, 0.2f, 0.45f, 0.8f, 1}},
        {EaseType::Circular, {0, 0.2f, 0.45f, 0.8f, 1}},
        {EaseType::InQuad, {0, 0.04f, 0.2025f, 0.64f, 1}},
        {EaseType::OutQuad, {0, 0.36f, 0.6975f, 0.96f, 1}},
        {EaseType::InOutQuad, {0, 0.08f, 0.405f, 0.92f, 1}},
        {EaseType::InCubic, {0, 0.008f, 0.091125f, 0.512f, 1}},
        {EaseType::OutCubic, {0, 0.488f, 0.833625f, 0.992f, 1}},
        {EaseType::InOutCubic, {0, 0.032f, 0.3645f, 0.968f, 1}},
        {EaseType::InQuart, {0, 0.0016f, 0.041006f, 0.4096f, 1}},
        {EaseType::OutQuart, {0, 0.5904f, 0.908494f, 0.9984f, 1}},
        {EaseType::InOutQuart, {0, 0.0128f, 0.32805f, 0.9872f, 1}},
        {EaseType::InQuint, {0, 0.00032f, 0.018453f, 0.32768f, 1}},
        {EaseType::OutQuint, {0, 0.67232f, 0.949672f, 0.99968f, 1}},
        {EaseType::InOutQuint, {0, 0.00512f, 0.295245f, 0.99488f, 1}},
        {EaseType::InSine, {0, 0.048943f, 0.239594f, 0.690983f, 1}},
        {EaseType::OutSine, {0, 0.309017f, 0.649448f, 0.951057f, 1}},
        {EaseType::InOutSine, {0, 0.095492f, 0.421783f, 0.904508f, 1}},
        {EaseType::InExpo, {0.000977f, 0.003906f, 0.022097f, 0.25f, 1}},
        {EaseType::OutExpo, {0, 0.75f, 0.955806f, 0.996094f, 0.999023f}},
        {EaseType::InOutExpo, {0.000488f, 0.007812f, 0.25f, 0.992188f, 0.999512f}},
        {EaseType::InCirc, {0, 0.020204f, 0.106971f, 0.4f, 1}},
        {EaseType::OutCirc, {0, 0.6f, 0.835165f, 0.979796f, 1}},
        {EaseType::InOutCirc, {0, 0.041742f, 0.282055f, 0.958258f, 1}},
        {EaseType::Spring, {0, 0.5573f, 1.000346f, 0.972358f, 1}},
        {EaseType::InBack, {0, -0.046451f, -0.098388f, 0.294198f, 1}},
        {EaseType::OutBack, {0, 0.705802f, 1.065253f, 1.046451f, 1}},
        {EaseType::InOutBack, {0, -0.092556f, 0.259406f, 1.092556f, 1}},
        {EaseType::Punch, {0, -0.216506f, 0, -0.003383f, 0}},
        {EaseType::InBounce, {0, 0.06f, 0.249844f, 0.6975f, 1}},
        {EaseType::OutBounce, {0, 0.3025f, 0.818906f, 0.94f, 1}},
        {EaseType::InOutBounce, {0, 0.11375f, 0.462188f, 0.88625f, 1}},
        {EaseType::InElastic, {0, -0.001953f, 0.011049f, -0.125f, 1}},
        {EaseType::OutElastic, {0, 1.125f, 1.044194f, 1.001953f, 1}},
        {EaseType::InOutElastic, {0, 0.007812f, -0.125f, 0.992188f, 1}},
        {EaseType::Sin, {0, 0.587785f, 0.987688f, 0.587785f, 0}},
        {EaseType::Cos, {1, 0.412215f, 0.012312f, 0.412215f, 1}},
        {EaseType::Flash, {0, 0, 1, 0, 1}},
        {EaseType::Step, {0, 0, 0, 0.5f, 1}},
        {EaseType::Parabola, {0, 0.64f, 0.99f, 0.64f, 0}},
    };
    // An ease added to the dictionary without a row here makes the counts differ and stops the
    // test.
    ASSERT_EQ(std::ssize(cases), EaseType::FunctionDic().Count());
    // Not every ease runs from 0 to 1. The exponential ones miss an end slightly, as InExpo starts
    // at 2^-10, or 0.000977, while Punch, Sin and Parabola return to 0.
    for (const auto& [ease, expected] : cases)
        for (std::size_t i = 0; i < Times.size(); ++i)
            EXPECT_NEAR(Lerp(ease, 0, 1, Times[i]), expected[i], 2e-6f) << "ease " << ease << " at " << Times[i];
    // An unknown number is refused instead of falling back to a linear blend.
    EXPECT_THROW(Lerp(34, 0, 1, 0), MissingKeyError);
}

TEST(EaseType, EndsAndStrengthsShapeTheResult) {
    // At half time OutQuad has covered 0.75 of the way: 10 + 20 * 0.75 = 25.
    EXPECT_FLOAT_EQ(LerpOutQuad(10, 30, 0.5f), 25);
    // The short way from 350 to 10 goes up through 360, and the end stays at 370 so that the
    // motion has no jump.
    EXPECT_FLOAT_EQ(LerpCircular(350, 10, 1), 370);
    EXPECT_FLOAT_EQ(LerpCircular(10, 350, 1), -10);
    EXPECT_FLOAT_EQ(LerpParabola(0, 10, 0.5f, 0), 10);
    EXPECT_NEAR(LerpSin(0, 1, 0.05f, 0.5f), 1, 1e-6f) << "10.5 half waves round to 10";
    // At the limit there are ten steps, and 0.35 falls back to the third.
    EXPECT_FLOAT_EQ(LerpStep(0, 1, 0.35f, 7), 0.3f) << "the strength is limited to 1";
    EXPECT_EQ(LerpStep(0, 1, 1, 0.625f), 1) << "seven steps";
    EXPECT_EQ(LerpFlash(0, 1, 1, 0.5f), 1) << "seven slices";
}

TEST(AnimationCurveUtil, SumsVelocitiesAndAccelerationsIntoPositions) {
    // The height of 3 cancels out, because the sums are scaled to end at 1.
    const auto steady = AnimationCurve::Constant(0, 1, 3);
    const AnimationCurve line = AnimationCurveUtil::ConvertTv2Tp(steady);
    EXPECT_EQ(line.Length(), 101);
    // The middle of 101 samples is the 51st, so 51 of 101 equal velocities have been added.
    EXPECT_NEAR(line.Evaluate(0.5f), 51.0f / 101, 1e-4f);
    EXPECT_NEAR(line.Evaluate(1), 1, 1e-4f);
    // Summed twice, the 51st sample is 1 + 2 + ... + 51, or 51 * 52 / 2, over the same sum up to
    // 101.
    EXPECT_NEAR(AnimationCurveUtil::ConvertTa2Tp(steady).Evaluate(0.5f), 51.0f * 52 / (101 * 102), 1e-4f);
    EXPECT_EQ(AnimationCurveUtil::ConvertTv2Tp({}).Length(), 0);
}

}  // namespace
}  // namespace Tavo::Velora
