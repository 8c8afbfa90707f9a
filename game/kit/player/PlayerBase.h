#pragma once

#include "game/core/entity/ComponentBase.h"

namespace Tavo::Game {

class Player;
class PlayerAI;
class PlayerAttack;
class PlayerBuff;
class PlayerControl;
class PlayerFx;
class PlayerHealth;
class PlayerMove;
class PlayerRender;
class PlayerState;
class Train;

/// One of the sibling parts that make up a player. Each knows all the others from its creation on.
///
/// A player's object carries at least `Player`, a control, `PlayerMove`, `PlayerBuff`, `PlayerState`, `PlayerHealth`
/// and `PlayerRender`. The parts are initialised in the order of these fields.
class PlayerBase : public ComponentBase<PlayerBase> {
public:
    Ref<Game::Player> Self;
    Ref<PlayerControl> Control;  ///< The first on the object, until `Player::SwitchControl`.
    Ref<PlayerMove> Move;
    Ref<PlayerBuff> Buff;
    Ref<PlayerState> State;
    Ref<PlayerAttack> Attack;
    Ref<PlayerAI> AI;
    Ref<PlayerHealth> Health;
    Ref<PlayerRender> Render;
    Ref<PlayerFx> Fx;

    int Index() const;
    /// Whether this is the human player.
    bool IsPlayer() const;
    bool IsAI() const { return !IsPlayer(); }
    bool IsAlive() const;
    bool IsDie() const { return !IsAlive(); }
    /// 0 for the human player, 1 for all others.
    int Group() const { return IsPlayer() ? 0 : 1; }

    Vector3 RenderPosition() const { return RendererTrans->Position(); }
    void SetRenderPosition(Vector3 position) { RendererTrans->SetPosition(position); }

    /// Null for a player that carries none.
    Ref<Game::Train> Train() const;

    static void Describe(TypeBuilder<PlayerBase>& type);
};

}  // namespace Tavo::Game
