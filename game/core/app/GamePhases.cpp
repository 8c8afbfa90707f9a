/*
 * Carries a run from the ready page to its result. GameStart starts the clock and hands on to
 * GamePlay, which polls for a result and passes it to the player, or straight to the result phase
 * when there is none. GameWin and GameLose announce the outcome at once and leave the camera, the
 * clock and the page to a delayed ShowResult.
 */
#include "game/core/app/GamePhases.h"

#include "framework/extension/scene/ScriptExtension.h"
#include "game/ads/analysis/AnalysisManager.h"
#include "game/core/app/AppManager.h"
#include "game/core/app/GameState.h"
#include "game/core/level/Level.h"
#include "game/core/level/LevelSaveInfo.h"
#include "game/core/save/SaveManager.h"
#include "game/core/settings/GeneralSetting.h"
#include "game/core/view/CameraManager.h"
#include "game/farm/pages/UIGame.h"
#include "game/kit/player/Player.h"
#include "game/kit/player/PlayerState.h"
#include "game/ui/pages/UIController.h"
#include "game/ui/screens/UILose.h"
#include "game/ui/screens/UIReady.h"
#include "game/ui/screens/UIWin.h"

namespace Tavo::Game {

namespace {

namespace AnalysisManager = Analysis::AnalysisManager;

/// What a camera follows of the player; null without one.
Ref<Transform> PlayerView() {
    const Ref<Player> player = EntityBase::Player();
    return player ? player->RendererTrans : nullptr;
}

std::string LevelText() { return std::to_string(EntityBase::Save()->LevelIndex.Value()); }

template <class TPage>
void ShowResult(Ref<Transform> follow) {
    EntityBase::Camera()->Switch("Finish", follow);
    // The clock stops here, after the delay, so TotalTime includes the wait for the page.
    EntityBase::State()->GameEnd();
    EntityBase::UI()->Show<TPage>();
}

}  // namespace

void GameReady::Enter(Arguments) {
    Camera()->SwitchImmediately("Ready", PlayerView());
    UI()->Show<UIReady>();
    Dispatch(GameEvent::Ready);
}

void GameStart::Enter(Arguments) {
    Camera()->Switch("Game", PlayerView());
    State()->GameStart();
    UI()->Show<UIGame>();
    // Exits this phase while its own Enter is still running; the lines below run with GamePlay
    // already current.
    App()->Enter<GamePlay>();
    Dispatch(GameEvent::Start);
    AnalysisManager::Instance()->LevelStart(LevelText());
}

void GamePlay::UpdateImpl() {
    // GamePlay can remain current after a result while the player deals with it. The flag keeps
    // Win or Die from being called again in each frame, until Enter clears it.
    if (_isOver) return;
    const GameResult result = CheckGameResult();
    if (result != GameResult::Win && result != GameResult::Lose) return;

    _isOver = true;
    const Ref<Game::Player> player = Player();
    // CheckGameResult as written below answers Lose or None; the Win branch serves an override.
    if (result == GameResult::Win)
        player ? player->Win() : App()->Enter<GameWin>();
    else
        player ? player->Die() : App()->Enter<GameLose>();
}

GameResult GamePlay::CheckGameResult() {
    const Ref<Game::Player> player = Player();
    // PointChanged keeps a run that begins with 0 points from being lost in its first frame.
    // Without a player there is no loss.
    return player && player->State->Point == 0 && player->State->PointChanged ? GameResult::Lose : GameResult::None;
}

void GameWin::Enter(Arguments) {
    Extension::ExecuteDelay(
        this, [] { ShowResult<UIWin>(nullptr); }, GeneralSetting::Ins()->WinWaitDuration);
    // Progress is recorded before Win is dispatched, so its handlers find the next level unlocked.
    CurrentLevelInfo()->Pass();
    CurrentLevel()->NextInfo()->UnLock();
    Dispatch(GameEvent::Win);
    AnalysisManager::Instance()->LevelCompleted(LevelText());
}

void GameLose::Enter(Arguments) {
    // PlayerView is called when the delay ends, so the camera follows whoever is the player then.
    Extension::ExecuteDelay(
        this, [] { ShowResult<UILose>(PlayerView()); }, GeneralSetting::Ins()->LoseWaitDuration);
    Dispatch(GameEvent::Lose);
    AnalysisManager::Instance()->LevelFailed(LevelText());
}

}  // namespace Tavo::Game
