#pragma once

#include "game/core/data/CustomTypeReference.h"

namespace Tavo::Velora {
class VeloraPlayer;
}  // namespace Tavo::Velora

namespace Tavo::Game {

/// An authored handle to a tween player, whose controls do nothing while it is empty.
class VeloraPlayerReference : public CustomTypeReference<Velora::VeloraPlayer> {
public:
    VeloraPlayerReference(Ref<Velora::VeloraPlayer> player = nullptr) : CustomTypeReference(player) {}

    void Play() const;
    void Pause() const;
    void Stop() const;
};

}  // namespace Tavo::Game
