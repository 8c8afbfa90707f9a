/*
 * Checks three small screen parts by the text and fill they show: the loading page, the strip of
 * five levels and the level buttons.
 */
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/RichText.h"
#include "game/core/level/Level.h"
#include "game/core/level/LevelManager.h"
#include "game/ui/screens/UIGameProgress.h"
#include "game/ui/screens/UILoading.h"
#include "game/ui/screens/UISwitchLevelBtn.h"
#include "tests/support/game/SmallSceneTest.h"

namespace Tavo::Game {

namespace {

using ScreenTest = Testing::SmallSceneTest;

TEST_F(ScreenTest, LoadingSharesTheBarAmongItsPhasesAndTakesItsTime) {
    const auto page = Build<UILoading>("Components: { RichText: , UILoading: { TextProgress: . } }");
    int steps = 0;
    page->RegisterLoading(4, [&](int) { ++steps; });
    page->RegisterLoading(2, {});
    bool isDone = false;
    page->StartLoading([&] { isDone = true; });

    List<std::string> shown;
    for (int frame = 0; frame < 50; ++frame) {
        // Repeated texts are kept once, so the list holds the order of the values and not the
        // frames they lasted.
        if (!shown.Contains(page->TextProgress->Content())) shown.Add(page->TextProgress->Content());
        RunFrames();
    }
    // The two phases take half the bar each. Four steps make 12.5 points apiece and two steps make
    // 25, and halves go to the even number: 12.5 reads 12 and 37.5 reads 38.
    EXPECT_EQ(shown, (List<std::string>{"00%", "12%", "25%", "38%", "50%", "75%", "100%"}));
    EXPECT_EQ(steps, 4);
    // The bar has read 100% by now, yet the end is held back and comes within the next 15 frames.
    EXPECT_FALSE(isDone);
    RunFrames(15);
    EXPECT_TRUE(isDone);
}

TEST_F(ScreenTest, TheStripHoldsTheSavedLevel) {
    WriteAsset("Setting/EnvironmentSetting.yaml", "LevelEnvironmentDatas: []");
    const auto strip = Build<UIGameProgress>(R"(
Components: { Image: , UIGameProgress: { Progress: ., Text1: ./Low, Text2: ./Mid, Text3: ./Mid, Text4: ./Mid, Text5: ./High } }
Children: [{ Name: Low, Components: { Text: } }, { Name: Mid, Components: { Text: } }, { Name: High, Components: { Text: } }])");
    // Levels go in groups of five: 5 is the last of 1 to 5 and fills the strip, 6 is the first of
    // 6 to 10 and fills 1 / 5 of it.
    for (const auto& [level, range, fill] : {std::tuple{5, "1-5", 1.0f}, {6, "6-10", 0.2f}}) {
        SaveManager::Ins()->LevelIndex.SetValue(level);
        strip->Init();
        EXPECT_EQ(strip->Text1->Content() + "-" + strip->Text5->Content(), range);
        EXPECT_EQ(strip->Progress->FillAmount(), fill);
    }
}

TEST_F(ScreenTest, LevelButtonsOfferOnlyLevelsThatExist) {
    const auto button = Build<UISwitchLevelBtn>("Components: { Text: , UISwitchLevelBtn: { TextLevel: . } }");
    // Asked before LevelManager is given a level.
    EXPECT_FALSE(button->CanInteractable());

    const auto level = LevelManager::Ins()->Level = Spawn<Level>();
    LevelManager::Ins()->MaxLevel = 3;
    using enum SwitchLevelType;
    // With three levels, Previous at 1 would lead to 0 and Next at 3 to 4, so both leave the text
    // empty.
    for (const auto& [mode, index, text] :
         {std::tuple{Previous, 1, ""}, {Previous, 2, "1"}, {Next, 2, "3"}, {Next, 3, ""}, {Current, 3, "3"}}) {
        button->Mode = mode;
        level->Index = index;
        button->Refresh(false);
        EXPECT_EQ(button->TextLevel->Content(), text);
    }
}

}  // namespace

}  // namespace Tavo::Game
