/*
 * Compares rich text tags with their exact spelling, from single colours and Tindle factories up
 * to chains of adapters. An adapter's ToString wraps the text it is given, and ToMarkup feeds the
 * result of one adapter into the next. The last test runs a sample scene and reads its log.
 */
#include "framework/addons/markup/MarkupExtension.h"
#include "framework/addons/markup/MarkupSample.h"
#include "tests/support/EngineTest.h"

namespace Tavo::UI::Markup {
namespace {

using MarkupExtension::ToMarkup;

TEST(Markup, ColoursAreTruncatedAndNotClamped) {
    // 0.5 * 255 = 127.5 is cut to 127, hence 7f.
    EXPECT_EQ(ToMarkup(12, Color(1, 0.5f, 0, 1)), "<color=#ff7f00ff>12</color>");
    EXPECT_EQ(Tindle::Yellow.LeftMark(), "<color=#ffea04ff>");
    // Out of range channels take more than two digits: 2 gives 510, or 1fe, and -0.5 gives -127,
    // or ffffff81.
    EXPECT_EQ(Tindle::ColorToMarkup({2, -0.5f, 0, 1}), "#1feffffff8100ff");
}

TEST(Markup, FactoriesWriteTheirTags) {
    // A size of -5 is raised to 1, but 0 percent stands. Alpha is clamped to ff, unlike a colour's
    // channels, and the sprite tag drops the text.
    const std::pair<MarkupAdapter, const char*> cases[] = {
        {Tindle::Size(-5), "<size=1>x</size>"},
        {Tindle::Size(0, SizeFormat::Percentages), "<size=0%>x</size>"},
        {Tindle::Alpha(2), "<alpha=#ff>x</alpha>"},
        {Tindle::CharacterSpace(0.1f, SizeFormat::FontUnits), "<cspace=0.1em>x</cspace>"},
        {Tindle::Link("shop"), "<link=\"shop\">x</link>"},
        {Tindle::Quad(-1, 8, 0, 0.5f, 1, 1), "<quad material=0 size=8 x=0 y=0.5 width=1 height=1>x</quad>"},
        {Tindle::Sprite("coin", Color(0, 0, 0, 1)), "<sprite= name=coin color=#000000ff>"},
    };
    for (const auto& [adapter, text] : cases) EXPECT_EQ(adapter.ToString("x"), text);
}

TEST(Markup, TheFirstAdapterIsTheInnermost) {
    // Overrides ToString to show that the chain keeps the derived type. Copied into plain
    // adapters, it would lose its exclamation mark.
    struct Shouting : MarkupAdapter {
        Shouting() : MarkupAdapter("") {}
        std::string ToString(std::string_view text) const override { return std::string(text) + '!'; }
    };
    EXPECT_EQ(ToMarkup("x", {Tindle::Bold, Shouting(), Tindle::Italic}), "<i><b>x</b>!</i>");
    EXPECT_EQ(ToMarkup("x", {Tindle::Sprite(3), Tindle::Bold}), "<b><sprite=3></b>");
}

using MarkupSampleTest = Testing::EngineTest;

TEST_F(MarkupSampleTest, BuildsTheSameStylesInThreeWays) {
    Spawn<Sample::MarkupSample>();
    // Drops whatever spawning logged, so the list holds only lines from the frames.
    LogLines.clear();
    RunFrames();
    const std::string styled = " <i><b><color=#00ff00ff>Furrow</color></b></i>";
    EXPECT_THAT(LogLines, testing::ElementsAre("[Markup Test 1]" + styled, "[Markup Test 2]" + styled,
                                               "[Markup Test 3]" + styled));
}

}  // namespace
}  // namespace Tavo::UI::Markup
