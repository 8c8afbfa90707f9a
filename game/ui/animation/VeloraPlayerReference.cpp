/*
 * Passes each control to the Velora function of the same name after a test for emptiness; Play
 * runs forward.
 */
#include "game/ui/animation/VeloraPlayerReference.h"

#include "framework/tween/core/players/VeloraPlayer.h"

namespace Tavo::Game {

void VeloraPlayerReference::Play() const {
    if (!IsEmpty()) Velora::Play(Value, true);
}

void VeloraPlayerReference::Pause() const {
    if (!IsEmpty()) Velora::Pause(Value);
}

void VeloraPlayerReference::Stop() const {
    if (!IsEmpty()) Velora::Stop(Value);
}

}  // namespace Tavo::Game
