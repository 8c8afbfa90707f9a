#include "engine/render/material/Material.h"
#include "engine/render/material/Shader.h"
#include "framework/runtime/ui/effects/TextBold.h"
#include "framework/runtime/ui/effects/TextSpacing.h"
#include "framework/runtime/ui/effects/TypeWriterEffect.h"
#include "framework/runtime/ui/effects/UIGradient.h"
#include "framework/runtime/ui/effects/UIGrey.h"
#include "tests/support/EngineTest.h"

namespace Tavo::Testing {
namespace {

class TextEffectsTest : public EngineTest {
protected:
    template <class TEffect>
    Ref<TEffect> LabelWith(std::string content) {
        Label = Spawn<Text>();
        Label->SetWrap(false);
        Label->SetContent(std::move(content));
        Plain = Label->Mesh().Vertices;
        return Label->GetSceneObject()->AddComponent<TEffect>();
    }

    Ref<Text> Label;
    List<UIVertex> Plain;
};

TEST_F(TextEffectsTest, BoldCopiesEverythingOrItsSpans) {
    const auto bold = LabelWith<UI::TextBold>("ab");
    bold->Strength = 2;
    bold->Alpha = 0.5f;
    EXPECT_EQ(Label->Mesh().Vertices.Count(), 48);

    bold->Strength = 1;
    bold->SetText("é<b>bc</b>d<b>e</b>");
    EXPECT_EQ(Label->Content(), "ébcde");
    const auto vertices = Label->Mesh().Vertices;
    ASSERT_EQ(vertices.Count(), (5 + 3) * 6);
    for (const auto& [index, alpha] : {std::pair{5, 255}, {6, 127}, {17, 127}, {18, 255}, {24, 127}, {30, 255}})
        EXPECT_EQ(vertices[index].Color.A, alpha) << index;

    Label->SetContent("ab");  // The spans now reach beyond the mesh.
    EXPECT_EQ(Label->Mesh().Vertices.Count(), (2 + 1) * 6);
}

TEST_F(TextEffectsTest, SpacingSpreadsFromTheAlignment) {
    const std::tuple<const char*, Alignment, std::vector<float>> cases[] = {
        {"abc", Alignment::Left, {0, 2, 4}},
        {"abc", Alignment::Center, {-3, -1, 1}},
        {"ab\ncde", Alignment::Top, {-1, 1, 3, -2, 0, 2}},
        {"a\ncd", Alignment::BottomLeft, {0, 2, 0, 2}},
        {"a\ncd", Alignment::Right, {0, 2, -2, 0}},
    };
    for (const auto& [content, alignment, offsets] : cases) {
        const auto spacing = LabelWith<UI::TextSpacing>(content);
        Label->SetAlignment(alignment);
        Plain = Label->Mesh().Vertices;
        spacing->Spacing = 2;
        spacing->SetVerticesDirty();
        ASSERT_EQ(Plain.size(), offsets.size() * 4);
        for (int index = 0; index < Plain.Count(); ++index)
            EXPECT_NEAR(Label->Mesh().Vertices[index].Position.X - Plain[index].Position.X, offsets[index / 4], 1e-3)
                << content << ", vertex " << index;
    }
}

TEST_F(TextEffectsTest, AGradientKeepsTheGraphicsAlpha) {
    const auto gradient = LabelWith<UI::UIGradient>("a");
    Label->SetColor(Color32(255, 0, 0, 128));
    for (int index = 0; index < 6; ++index)
        EXPECT_EQ(Label->Mesh().Vertices[index].Color,
                  index >= 2 && index <= 4 ? Color32(0, 0, 0, 128) : Color32(255, 255, 255, 128));

    gradient->Type = UI::UIGradient::GradientType::LeftBank;
    gradient->BlendMode = UI::UIGradient::ColorBlendMode::Multiply;
    gradient->SetVerticesDirty();
    EXPECT_EQ(Label->Mesh().Vertices[1].Color, Color32(128, 0, 0, 64));
}

TEST_F(TextEffectsTest, TheTypeWriterPausesFinishesOnceAndStartsOver) {
    const auto writer = LabelWith<UI::TypeWriterEffect>("é. b.");
    writer->CharsPerSecond = 4;
    writer->DelayOnPeriod = 0.25f;
    int finished = 0;
    writer->OnFinished += [&] { finished += UI::TypeWriterEffect::Instance == writer; };
    for (int run = 0; run < 2; ++run) {
        for (const char* shown : {"é", "é.", "é.", "é. ", "é. b", "é. b."}) {
            EXPECT_EQ(finished, run);
            RunFrames(1, 0.26f);
            EXPECT_EQ(Label->Content(), shown);
        }
        RunFrames(8, 0.25f);
        EXPECT_EQ(finished, run + 1);
        writer->SetEnabled(false);
        writer->SetEnabled(true);
    }
}

TEST_F(TextEffectsTest, TheTypeWriterFadesAndCanBeCutShort) {
    const auto writer = LabelWith<UI::TypeWriterEffect>("ab");
    writer->FadeInTime = 0.5f;
    writer->KeepFullDimensions = true;
    RunFrames(1, 0.25f);
    EXPECT_EQ(Label->Content(), "<color=#FFFFFF80>a</color>[00]b");
    writer->Finish();
    EXPECT_EQ(Label->Content(), "ab");
    EXPECT_FALSE(writer->IsActive());
}

TEST_F(TextEffectsTest, TheTypeWriterFinishesWhenFadingIsTurnedOff) {
    const auto writer = LabelWith<UI::TypeWriterEffect>("ab");
    writer->FadeInTime = 10;
    RunFrames(1, 0.25f);
    writer->FadeInTime = -1;
    RunFrames(2, 0.25f);
    EXPECT_EQ(Label->Content(), "ab");
    EXPECT_FALSE(writer->IsActive());
}

TEST_F(TextEffectsTest, GreySwapsTheMaterial) {
    const auto label = Spawn<Text>();
    UI::UIGrey::SetGreyMaterial(label, true);
    EXPECT_EQ(label->Material->Shader, Shader::Find("UI/Default-Grey"));
    EXPECT_TRUE(UI::UIGrey::IsGrey(label));
    UI::UIGrey::SetGreyMaterial(label, false);
    EXPECT_FALSE(UI::UIGrey::IsGrey(label));
}

}  // namespace
}  // namespace Tavo::Testing
