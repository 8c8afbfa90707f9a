/*
 * Times a run with two stamps of the real clock.
 */
#include "game/core/app/GameState.h"

#include "game/core/app/RealTimeHoldOff.h"

namespace Tavo::Game {

// Both unset gives -1 - -1 = 0. Started at 10, it grows; ended at 25, it stays 15; a new start at
// 30 exceeds 25, so it grows again.
float GameState::TotalTime() const { return (StartTime > EndTime ? RealTimeNow() : EndTime) - StartTime; }

void GameState::Init() { StartTime = EndTime = Unset; }

void GameState::GameStart() { State()->StartTime = RealTimeNow(); }

void GameState::GameEnd() { State()->EndTime = RealTimeNow(); }

}  // namespace Tavo::Game
