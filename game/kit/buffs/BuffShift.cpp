/*
 * Adds a number to the player's speed factor and later subtracts it again, reading it from `Args`
 * both times, so `Args` must not change in between and needs at least one entry.
 */
#include "game/kit/buffs/BuffShift.h"

#include "framework/extension/reflection/ObjectExtension.h"
#include "game/kit/player/Player.h"
#include "game/kit/player/PlayerState.h"

namespace Tavo::Game {

float BuffShift::SpeedChange() const {
    const auto* numbers = Args[0].TryGet<List<float>>();
    return numbers ? numbers->Front() : Extension::ObjectExtension::AsFloat(Args[0]);
}

void BuffShift::StartImpl() { TargetPlayer()->State->SpeedMultiply += SpeedChange(); }

void BuffShift::EndImpl() { TargetPlayer()->State->SpeedMultiply -= SpeedChange(); }

}  // namespace Tavo::Game
