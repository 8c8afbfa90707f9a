/*
 * Boots the whole game on small assets and drives it through its pages by pointer, with direct
 * access to the saved coins.
 */
#include "tests/support/game/GameTest.h"

#include "engine/assets/Resources.h"
#include "engine/platform/window/Screen.h"
#include "engine/scene/frame/Tasks.h"
#include "game/Startup.h"
#include "game/core/save/SaveManager.h"
#include "game/ui/pages/UIController.h"

namespace Tavo::Testing {

GameTest::GameTest() {
    Game::RegisterGameTypes();
    Resources::AddFolder(SmallContent);
}

void GameTest::Launch() {
    Resources::LoadScene("Scene/Main");
    RunFrames();
    // The loading page must be seen before WaitForAll, which lets the outstanding tasks finish;
    // the frames after it let the game act on them.
    EXPECT_EQ(Page(), "UILoading");
    Tasks::WaitForAll();
    RunFrames();
}

void GameTest::StartPlaying() {
    Launch();
    // Touches the middle of the screen, whatever its size.
    Click(Screen::Size() / 2);
}

std::string GameTest::Page() {
    const auto& pages = Game::UIController::Ins()->PageStack;
    return pages.IsEmpty() ? "" : pages.Back()->GetType().Name();
}

Decimal GameTest::Coins() { return Game::SaveManager::Ins()->Coin.Value(); }

void GameTest::SetCoins(Decimal coins) { Game::SaveManager::Ins()->Coin.SetValue(coins); }

}  // namespace Tavo::Testing
