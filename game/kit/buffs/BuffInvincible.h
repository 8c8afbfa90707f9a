#pragma once

#include "game/kit/buffs/BuffBase.h"

namespace Tavo::Game {

/// Items take no points from the player while it runs.
class BuffInvincible : public BuffBase {
protected:
    void StartImpl() override;
    void UpdateImpl(float) override {}
    void EndImpl() override;
};

}  // namespace Tavo::Game
