/*
 * Checks the pixel blend formulas against results worked out by hand. The arithmetic modes share
 * one table, run through Blend on a single pair of colours, while the HSV modes and the random
 * dissolve have tests of their own.
 */
#include "framework/addons/drawing/ColorBlendUtil.h"

#include <gmock/gmock.h>

#include "tests/support/IsNear.h"

namespace Tavo::Render::Draw {
namespace {

using ColorBlendUtil::Blend;
using Mode = ColorBlendMode;

// Red pairs a low source with a high destination and green does the reverse, so a mode that
// switches at a half takes one branch per channel. Overlay switches on the destination: 1 - 2 *
// 0.75 * 0.2 = 0.7 for red, but 2 * 0.64 * 0.2 = 0.256 for green. Results are not clamped:
// ColorDodge gives 0.25 / 0.2 = 1.25 for red.
TEST(ColorBlend, EachModeFollowsItsFormulaOnBothSidesOfAHalf) {
    const Color source(0.25f, 0.64f, 0, 0.5f), destination(0.8f, 0.2f, 0, 1);
    // The raw number 27 must give the plain source, just as None does.
    const std::tuple<Mode, float, float> redAndGreen[] = {{Mode::None, 0.25, 0.64},
                                                          {Mode(27), 0.25, 0.64},
                                                          {Mode::Normal, 0.525, 0.42},
                                                          {Mode::Darken, 0.25, 0.2},
                                                          {Mode::Multiply, 0.2, 0.128},
                                                          {Mode::ColorBurn, 0.0625, -0.8},
                                                          {Mode::LinearBurn, 0.05, -0.16},
                                                          {Mode::DarkerColor, 0.25, 0.64},
                                                          {Mode::Lighten, 0.8, 0.64},
                                                          {Mode::Screen, 0.85, 0.712},
                                                          {Mode::ColorDodge, 1.25, 0.8},
                                                          {Mode::LinearDodge, 1.05, 0.84},
                                                          {Mode::LighterColor, 0.8, 0.2},
                                                          {Mode::Overlay, 0.7, 0.256},
                                                          {Mode::SoftLight, 0.3625, 0.544},
                                                          {Mode::HardLight, 0.4, 0.424},
                                                          {Mode::VividLight, 0.53125, -0.1536},
                                                          {Mode::LinearLight, 0.85, 0.04},
                                                          {Mode::PinLight, 0.25, 0.64},
                                                          {Mode::HardMix, 1, 0},
                                                          {Mode::Difference, 0.55, 0.44},
                                                          {Mode::Exclusion, 0.65, 0.584},
                                                          {Mode::Subtract, -0.55, 0.44},
                                                          {Mode::Divide, 0.3125, 3.2}};
    for (auto [mode, red, green] : redAndGreen) {
        const Color result = Blend(source, destination, mode);
        EXPECT_THAT(Vector2(result.R, result.G), IsNear(Vector2(red, green))) << "mode " << static_cast<int>(mode);
    }
    // Alpha is mixed by the source's alpha too: 0.5 * 0.5 + 1 * 0.5 = 0.75.
    EXPECT_FLOAT_EQ(Blend(source, destination, Mode::Normal).A, 0.75f);
}

TEST(ColorBlend, HsvModesTakeOnePartOfTheSourceAndAreOpaque) {
    // As hue, saturation and value the source is (0, 0.5, 1) and the destination (240 degrees, 1,
    // 0.5). Saturation mode swaps in only the 0.5, which gives (0.25, 0.25, 0.5). Both alphas are
    // 0, yet the expected colours are opaque.
    const Color source(1, 0.5f, 0.5f, 0), destination(0, 0, 0.5f, 0);
    EXPECT_THAT(Blend(source, destination, Mode::Hue), IsNear(Color(0.5f, 0, 0)));
    EXPECT_THAT(Blend(source, destination, Mode::Saturation), IsNear(Color(0.25f, 0.25f, 0.5f)));
    EXPECT_THAT(Blend(source, destination, Mode::Color), IsNear(Color(0.5f, 0.25f, 0.25f)));
    EXPECT_THAT(Blend(source, destination, Mode::Luminosity), IsNear(Color(0, 0, 1)));
}

TEST(ColorBlend, DissolveTakesEitherColourWhole) {
    int sources = 0;
    // A mixture would not equal pure red, so this counts pixels taken whole. With even odds the
    // standard deviation over 1000 draws is about 16, so a margin of 100 practically rules out a
    // chance failure.
    for (int i = 0; i < 1000; ++i) sources += Blend(Color::Red(), Color::Clear(), Mode::Dissolve) == Color::Red();
    EXPECT_NEAR(sources, 500, 100);
}

}  // namespace
}  // namespace Tavo::Render::Draw
