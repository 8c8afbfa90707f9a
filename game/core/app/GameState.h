#pragma once

#include "game/core/entity/EntityBase.h"

namespace Tavo::Game {

/// When the current run began and ended, in real seconds since start-up. It stands beside the AppManager.
class GameState : public EntityBase {
public:
    static constexpr float Unset = -1;

    float StartTime = Unset;
    float EndTime = Unset;

    /// Grows while a run is under way, and is 0 before one.
    float TotalTime() const;

    void Init();
    void GameStart();
    void GameEnd();
};

}  // namespace Tavo::Game
