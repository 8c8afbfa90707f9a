#pragma once

#include "framework/tween/core/players/VeloraPlayer.h"

namespace Tavo::Velora {

/// What a clip of a timeline stores about a player. It only names the player, and leaves playing it to others.
class VeloraPlayable : public Object {
public:
    Ref<Velora::VeloraPlayer> VeloraPlayer;

    static void Describe(TypeBuilder<VeloraPlayable>& type) {
        type.Field("VeloraPlayer", &VeloraPlayable::VeloraPlayer);
    }
};

}  // namespace Tavo::Velora
