/*
 * Answers the questions that the parts share by asking the state and render parts, so no part
 * keeps a copy of its own. `Describe` registers the sibling references, which are looked up on the
 * object and not serialised.
 */
#include "game/kit/player/PlayerBase.h"

#include "engine/reflect/TypeBuilder.h"
#include "game/kit/buffs/PlayerBuff.h"
#include "game/kit/controls/PlayerControl.h"
#include "game/kit/player/OptionalParts.h"
#include "game/kit/player/Player.h"
#include "game/kit/player/PlayerHealth.h"
#include "game/kit/player/PlayerMove.h"
#include "game/kit/player/PlayerRender.h"
#include "game/kit/player/PlayerState.h"

namespace Tavo::Game {

int PlayerBase::Index() const { return State->Index; }

bool PlayerBase::IsPlayer() const { return State->IsPlayer; }

// Exactly 0 counts as dead, which is the value that `Player::Die` sets.
bool PlayerBase::IsAlive() const { return State->Hp > 0; }

Ref<Train> PlayerBase::Train() const { return Render->Train; }

void PlayerBase::Describe(TypeBuilder<PlayerBase>& type) {
    type.Base<EntityBase>();
    // Generic in `field`, because each member pointer has a different type.
    const auto part = [&](std::string_view name, auto field) {
        type.Field(name, field, GetComponentAttribute{}, NonSerializedAttribute{});
    };
    part("Self", &PlayerBase::Self);
    part("Control", &PlayerBase::Control);
    part("Move", &PlayerBase::Move);
    part("Buff", &PlayerBase::Buff);
    part("State", &PlayerBase::State);
    // `Attack`, `AI` and `Fx` are optional parts, so check them before use.
    part("Attack", &PlayerBase::Attack);
    part("AI", &PlayerBase::AI);
    part("Health", &PlayerBase::Health);
    part("Render", &PlayerBase::Render);
    part("Fx", &PlayerBase::Fx);
}

}  // namespace Tavo::Game
