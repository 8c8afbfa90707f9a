#include "framework/extension/colour/ColorExtension.h"

#include <gmock/gmock.h>

#include "engine/base/Error.h"
#include "tests/support/IsNear.h"

namespace Tavo::Extension {
namespace {

TEST(ColorExtension, PackingClampsAndThenTruncates) {
    EXPECT_EQ(GetHtmlRgb({1, 0.5f, 0}), "#ff7f00");
    EXPECT_EQ(GetHtmlRgba({-1, 2, 0, 0}), "#00ff0000");
    EXPECT_EQ(ToArgb32({0, 0, 2, 0.5f}), 0x7f0000ffu);
    EXPECT_EQ(FromArgb32({}, 0x80ff0000), Color(1, 0, 0, 128 / 255.0f));
    EXPECT_EQ(GetRgbValue({0, 1, 1}), 65280);
}

TEST(ColorExtension, ABadTextLeavesTheColourAlone) {
    Color color(0, 0, 1, 0.5f);
    SetHtmlRgb(color, "##FF7f00");
    EXPECT_THROW(SetHtmlRgba(color, "#000000"), ArgumentError);
    EXPECT_THROW(SetHtmlRgb(color, "00000g"), FormatError);
    EXPECT_EQ(color, Color(1, 127 / 255.0f, 0, 0.5f));
}

TEST(ColorExtension, SettersChangeTheCallersColourAndKeepAlpha) {
    Color color(1, 0, 0, 0.3f);
    SetH(color, 0.5f);
    EXPECT_THAT(SetV(color, 2), IsNear(Color(0, 2, 2, 0.3f)));
    EXPECT_THAT(Clamp(color, Color::White(), Color::Clear()), IsNear(Color(0, 1, 1, 0.3f)));
    SetG(color, 1.5f);
    EXPECT_THAT(color, IsNear(Color(0, 1, 2, 0.3f)));
    EXPECT_THAT(Normalize(color = {3, 0, 4, 0.3f}), IsNear(Color(0.6f, 0, 0.8f, 0.3f)));
    EXPECT_THAT(ComplementaryColor(color, true), IsNear(Color(0.4f, 1, 0.2f, 0.7f)));
}

}  // namespace
}  // namespace Tavo::Extension
