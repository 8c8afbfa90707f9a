#pragma once

#include "game/kit/buffs/BuffBase.h"

namespace Tavo::Game {

/// Adds to the player's speed factor while it runs.
class BuffShift : public BuffBase {
public:
    /// The first argument or, if that is a list of numbers, its first.
    float SpeedChange() const;

protected:
    void StartImpl() override;
    void UpdateImpl(float) override {}
    void EndImpl() override;
};

}  // namespace Tavo::Game
