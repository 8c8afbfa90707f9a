#pragma once

#include "game/core/app/GamePhaseType.h"
#include "game/core/entity/EntityBase.h"

namespace Tavo::Game {

/// One phase of the game, as a component on the AppManager's handler object.
class GamePhaseHandler : public EntityBaseOf<GamePhaseHandler> {
public:
    virtual GamePhaseType Type() const = 0;

    virtual void Enter([[maybe_unused]] Arguments args) {}
    /// Once a frame while it is the current phase.
    virtual void UpdateImpl() {}
    virtual void Exit() {}

    static void Describe(TypeBuilder<GamePhaseHandler>& type) { type.Base<EntityBase>(); }
};

}  // namespace Tavo::Game
