#include "game/core/app/GameState.h"

namespace Tavo::Game {

namespace {

float Now() { return static_cast<float>(Time::RealtimeSinceStartup()); }

}  // namespace

float GameState::TotalTime() const { return (StartTime > EndTime ? Now() : EndTime) - StartTime; }

void GameState::Init() { StartTime = EndTime = Unset; }

void GameState::GameStart() { State()->StartTime = Now(); }

void GameState::GameEnd() { State()->EndTime = Now(); }

}  // namespace Tavo::Game
