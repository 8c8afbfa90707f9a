/*
 * Plays effects that treat the characters of a label one by one and checks the vertices of the
 * resulting mesh. AuthorLabel builds either kind of label with one effect on it, and AlphasOf
 * reduces the mesh to one alpha per character. The tests cover the timing of the wave, the result
 * of each effect, and how a label gets its plain look back once its tweener is reused or removed.
 */
#include "framework/tween/catalogue/characters/PerCharTweeners.h"

#include "framework/tween/richtext/RichTextPerCharTweeners.h"
#include "tests/framework/tween/AuthoredTweenTest.h"

namespace Tavo::Testing {
namespace {

using testing::ElementsAre;

class PerCharTweenersTest : public AuthoredTweenTest {
protected:
    /// `effect` is the end of the class's name, and then its other fields.
    Ref<Graphic> AuthorLabel(bool isRich, std::string_view content, std::string_view effect) {
        // The effect text is pasted in before the closing brace, so it can bring more fields:
        // "Scale, To: 0" on a rich label gives { Class: TweenRichTextPerCharScale, To: 0 }.
        return Author(fmt::format("{}: {{ Content: {}, Wrap: false }}", isRich ? "RichText" : "Text", content),
                      fmt::format("{{ Class: Tween{}PerChar{} }}", isRich ? "RichText" : "", effect))
            ->GetComponent<Graphic>();
    }

    static std::vector<int> AlphasOf(Ref<Graphic> label) {
        std::vector<int> alphas;
        // A character has four vertices, so the first of each four stands for it.
        for (int index = 0; index < label->Mesh().Vertices.Count(); index += 4)
            alphas.push_back(label->Mesh().Vertices[index].Color.A);
        return alphas;
    }
};

TEST_F(PerCharTweenersTest, AWaveRunsAcrossTheLabelFromItsFirstPlay) {
    const auto plain = AuthorLabel(false, "abcd", "Alpha");
    const auto rich = AuthorLabel(true, "abcd", "Alpha");
    const auto lone = AuthorLabel(false, "a", "Alpha");
    const auto shuffled = AuthorLabel(false, "abcdefghijklmnop", "Alpha, EffectData: { OrderMode: UniformRandom }");
    RunFrames(1, 0.1f);
    RunFrames(1, 0.2f);
    // The curve is 3t² - 2t³. The second window starts at 1/4 on a Text, and at 3/16 on a RichText.
    EXPECT_THAT(AlphasOf(plain), ElementsAre(255, 27, 0, 0));
    // At 0.3 the second letter of the Text is 0.05 into a window of 0.25, so t is 0.2, the curve
    // gives 0.104 and the alpha is 27. On the RichText it is 0.1125 in, so t is 0.45 and the alpha
    // 108.
    EXPECT_THAT(AlphasOf(rich), ElementsAre(255, 108, 0, 0));
    // A single letter has the whole second as its window: t is 0.3, the curve gives 0.216 and the
    // alpha is 55.
    EXPECT_THAT(AlphasOf(lone), ElementsAre(55));
    const auto alphas = AlphasOf(shuffled);
    // Sixteen windows of 1/16 each: four have ended by 0.3, and the fifth would end at 0.3125. In
    // reading order the alphas would fall from left to right, which the shuffled order must break.
    EXPECT_EQ(std::ranges::count(alphas, 255), 4);
    EXPECT_FALSE(std::ranges::is_sorted(alphas, std::greater()));
}

TEST_F(PerCharTweenersTest, EachEffectWorksOnBothKindsOfLabel) {
    for (const bool isRich : {false, true}) {
        SCOPED_TRACE(isRich);
        const auto cornersAfter = [&](std::string_view effect) {
            const auto label = AuthorLabel(isRich, "ab", effect);
            RunQuarters(5);
            return label->Mesh().Vertices;
        };
        // Moving by nothing gives the untouched layout that the other effects are measured
        // against.
        const auto rest = cornersAfter("Position, To: 0");
        const Vector3 corner = rest[0].Position;
        EXPECT_THAT(cornersAfter("Position, To: [1, 2, 0]")[0].Position, IsNear(corner + Vector3(1, 2, 0)));
        // Vertices 0 and 2 are opposite corners, so half a turn about the character's centre puts
        // one where the other was. In Text space the turn is about the origin, which negates the
        // corner.
        EXPECT_THAT(cornersAfter("Rotation, To: [0, 0, 180]")[0].Position, IsNear(rest[2].Position));
        EXPECT_THAT(cornersAfter("Rotation, To: [0, 0, 180], CharacterSpace: Text")[0].Position, IsNear(-corner));
        // Scaled to nothing, the character shrinks to its centre, the midpoint between opposite
        // corners.
        EXPECT_THAT(cornersAfter("Scale, To: 0")[0].Position, IsNear((corner + rest[2].Position) / 2));
        EXPECT_THAT(cornersAfter("Scale, To: 2, CharacterSpace: Text")[0].Position, IsNear(corner * 2));
        EXPECT_EQ(cornersAfter("Color, To: [1, 0, 0, 1]")[0].Color, Color32(255, 0, 0));
        EXPECT_EQ(cornersAfter("Color, Overlay: Minus")[0].Color, Color32(0, 0, 0, 0));

        const auto shaken = cornersAfter("Glitch, To: [5, 0, 0]");
        // The jump is random, so only its bounds are checked, and that opposite corners share it:
        // the character moves as one piece.
        const Vector3 jump = shaken[0].Position - corner;
        EXPECT_TRUE(jump.X != 0 && std::abs(jump.X) <= 5 && jump.Y == 0);
        EXPECT_THAT(shaken[2].Position, IsNear(rest[2].Position + jump));
    }
}

TEST_F(PerCharTweenersTest, AReusedTweenerLetsGoOfItsOldLabel) {
    const auto first = Spawn<Text>();
    const auto second = Spawn<Text>();
    for (const auto& label : {first, second}) label->SetContent("ab");
    const auto used = Velora::Play<Velora::TweenPerCharAlpha>(first, 1);
    RunQuarters(6);
    // The rest only means something if the pool hands back the same tweener, hence the assertion
    // that ends the test.
    ASSERT_EQ(Velora::Play<Velora::TweenPerCharAlpha>(second, 1), used);
    RunQuarters(2);
    // Forces the first label to build its mesh again; a tweener still tied to it would fade its
    // second letter as it does on the second label.
    first->SetVerticesDirty();
    EXPECT_THAT(AlphasOf(first), ElementsAre(255, 255));
    EXPECT_THAT(AlphasOf(second), ElementsAre(255, 0));
}

TEST_F(PerCharTweenersTest, TheHandlerGoesWithItsLastTweener) {
    const auto label = AuthorLabel(false, "ab", "Alpha");
    // Stopping here leaves the second letter faded, so full alphas at the end show that the label
    // was really restored.
    StopHalfway();
    const auto animation = label->GetComponent<Velora::VeloraPlayer>()->Animation;
    const auto tweener = animation->TweenerList.Front();
    animation->RemoveTweener(tweener);
    // The tweener was fetched beforehand, so it can still be told of its removal after leaving the
    // list. The quarter that follows gives the handler time to go and the mesh time to be rebuilt.
    tweener->OnRemoved();
    RunQuarters();
    EXPECT_FALSE(label->GetComponent<Velora::VeloraPerCharEffectHandler>());
    EXPECT_THAT(AlphasOf(label), ElementsAre(255, 255));
}

}  // namespace
}  // namespace Tavo::Testing
