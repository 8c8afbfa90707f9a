#include "engine/ui/text/Text.h"

#include "engine/base/text/Utf16.h"
#include "engine/ui/graphics/MeshEffect.h"
#include "engine/ui/text/RichText.h"
#include "tests/support/InterfaceTest.h"

namespace Tavo {
namespace {

class TextTest : public Testing::InterfaceTest {
protected:
    /// The lines, joined by bars.
    static std::string LinesOf(const TextLayout& layout) {
        std::string text;
        for (const TextLayout::Line& line : layout.Lines()) {
            for (int index = line.First; index < line.End; ++index)
                AppendUtf8(text, layout.Characters()[index].Glyph->Code);
            text += '|';
        }
        return text;
    }

    Ref<Text> Label = SpawnAt<Text>(SpawnCanvas(), {0, 0, 200, 100});
};

class BuildCounter : public MeshEffect {
public:
    int Builds = 0;

    void ModifyMesh(VertexBuilder&) override { ++Builds; }
};

TEST_F(TextTest, LinesBreakBetweenWordsAndTagsAreLeftOut) {
    // At this size a Chinese character is 40 wide, and an "m" about 37.
    const std::pair<const char*, const char*> cases[] = {
        {"mm mm mm", "mm mm |mm|"},
        {"mmmmmmm", "mmmmm|mm|"},
        {"a\n\nb\n", "a\n|\n|b\n||"},
        {"一二三四五。六", "一二三四|五。六|"},
        {"<b>a</b><color=#f00>b</i>", "ab|"},
        {"1<2 <x>", "1<2 <x>|"},
        {"", "|"},
    };
    for (const auto& [content, lines] : cases) {
        Label->SetContent(content);
        EXPECT_EQ(LinesOf(Label->CurrentLayout()), lines);
    }
}

TEST_F(TextTest, EachCharacterIsOneQuadInItsOwnColour) {
    Label->SetColor({0, 0, 1, 0.2f});
    Label->SetContent("a <color=red>b</color>\nc");
    const auto& vertices = Label->Mesh().Vertices;
    ASSERT_EQ(vertices.Count(), 5 * 4);
    EXPECT_EQ(vertices[2 * 4].Color, Color32(255, 0, 0, 51));
    EXPECT_EQ(vertices[4 * 4].Color, Color32(0, 0, 255, 51));
}

TEST_F(TextTest, BestFitShrinksOnlyAsFarAsItMust) {
    Label->SetFontSize(200);
    Label->SetBestFit(true);
    Label->SetContent("一二三四");
    Label->SetWrap(false);
    EXPECT_NEAR(Label->CurrentLayout().Size().X, 197, 3);
}

TEST_F(TextTest, AMeshIsMadeAgainOnlyAfterAChange) {
    const auto counter = Label->GetSceneObject()->AddComponent<BuildCounter>();
    Label->SetContent("1");
    RunFrames(3);
    Label->SetContent("1");
    Label->GetTransform()->Translate({5, 0, 0});
    RunFrames();
    EXPECT_EQ(counter->Builds, 1);
    Label->GetRectTransform()->SetSizeDelta({50, 50});
    RunFrames();
    EXPECT_EQ(counter->Builds, 2);
}

TEST_F(TextTest, RichTextSpacesItsCharactersAndKeepsEditsUntilRebuilt) {
    const auto text = SpawnAt<RichText>(SpawnCanvas(), {0, 0, 500, 200});
    text->SetAlignment(Alignment::TopLeft);
    text->SetContent("a b\nc");
    const List<Vector3> plain = text->VertexPositions();
    text->SetCharacterSpacing(10);
    text->SetWordSpacing(50);
    text->SetLineSpacing(25);
    text->SetParagraphSpacing(100);
    const List<Vector3> spaced = text->VertexPositions();
    EXPECT_NEAR(spaced[2 * 4].X - plain[2 * 4].X, 4 + 4 + 20, 0.01f);
    EXPECT_NEAR(spaced[4 * 4].Y - plain[4 * 4].Y, -10 - 40, 0.01f);

    text->SetVertexPositions(plain);
    RunFrames();
    EXPECT_EQ(text->VertexPositions(), plain);
    text->ForceMeshUpdate();
    EXPECT_EQ(text->VertexPositions(), spaced);
}

TEST_F(TextTest, AMissingGlyphOrFontIsOneErrorAndABox) {
    Label->SetContent("\U000F1234\U000F1234");
    RunFrames(2);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("U+F1234")));
    EXPECT_GT(Label->CurrentLayout().Characters()[0].Glyph->Box.Width, 0);

    WriteAsset("Font/Quicksand-Bold.ttf", "not a font");
    Label->SetContent("<b>abc</b>");
    RunFrames(2);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("Quicksand-Bold")));
    EXPECT_GT(Label->CurrentLayout().Characters()[0].Glyph->Box.Width, 0);
}

}  // namespace
}  // namespace Tavo
