#pragma once

#include "game/core/app/GamePhaseHandler.h"

namespace Tavo::Game {

enum class GameResult { None = -1, Win = 1, Lose = 2 };
TAVO_ENUM(GameResult, None, Win, Lose)

/// Shows the level behind the ready page, which waits for a touch.
class GameReady : public GamePhaseHandler {
public:
    GamePhaseType Type() const override { return GamePhaseType::Ready; }
    void Enter(Arguments args) override;
};

/// Passes straight on to GamePlay: those who hear `GameEvent::Start` already find the game playing.
class GameStart : public GamePhaseHandler {
public:
    GamePhaseType Type() const override { return GamePhaseType::Start; }
    void Enter(Arguments args) override;
};

/// Looks for a result in every frame, and acts on the first.
class GamePlay : public GamePhaseHandler {
public:
    GamePhaseType Type() const override { return GamePhaseType::Gaming; }
    void Enter(Arguments) override { _isOver = false; }
    void UpdateImpl() override;

    /// Lost once the player's points have fallen to 0. Wins come from the level's items, not from here.
    virtual GameResult CheckGameResult();

private:
    bool _isOver = false;
};

class GamePause : public GamePhaseHandler {
public:
    GamePhaseType Type() const override { return GamePhaseType::Pause; }
    void Enter(Arguments) override { Dispatch(GameEvent::Pause); }
};

/// Records the win at once; the page follows after `WinWaitDuration`, even if another level has started by then.
class GameWin : public GamePhaseHandler {
public:
    GamePhaseType Type() const override { return GamePhaseType::Win; }
    void Enter(Arguments args) override;
};

/// The page follows after `LoseWaitDuration`, even if another level has started by then.
class GameLose : public GamePhaseHandler {
public:
    GamePhaseType Type() const override { return GamePhaseType::Lose; }
    void Enter(Arguments args) override;
};

class GameEndless : public GamePhaseHandler {
public:
    GamePhaseType Type() const override { return GamePhaseType::Endless; }
};

class GameReward : public GamePhaseHandler {
public:
    GamePhaseType Type() const override { return GamePhaseType::Reward; }
};

}  // namespace Tavo::Game
