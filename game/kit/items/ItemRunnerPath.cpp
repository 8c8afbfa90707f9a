/*
 * Finds the course block around this item at `Init`, and on a touch writes the new run settings
 * into the player's `PlayerState`. `PlayerMove` handles the path change and a tween moves the
 * model. Steering, turn range and facing are overwritten by each touch, while speed, path and
 * centring change only behind their flags.
 */
#include "game/kit/items/ItemRunnerPath.h"

#include "framework/tween/catalogue/transform/TransformTweeners.h"
#include "game/core/level/Level.h"
#include "game/kit/paths/LevelBlock.h"
#include "game/kit/paths/LevelPath.h"
#include "game/kit/player/PlayerMove.h"
#include "game/kit/player/PlayerRender.h"
#include "game/kit/player/PlayerState.h"

namespace Tavo::Game {

void ItemRunnerPath::Init() {
    ItemBaseOf::Init();
    _block = GetComponentInParent<LevelBlock>(true);
    // With no current level there is no course to search, so the index is -1.
    _blockIndex = CurrentLevel() ? CurrentLevel()->RunnerBlockInsList.IndexOf(_block) : -1;
}

void ItemRunnerPath::OnTargetEffect(Ref<Game::Player> target) {
    const Ref<PlayerState> state = target->State;
    state->EnableInput = EnableInput;
    // Without the flag, a multiplier set earlier stays in force.
    if (ChangeSpeed) state->SpeedMultiply = SpeedMultiply;
    // Stands before the range lines because they ask for `CurrentPath()`, which has to be read
    // after the switch.
    if (SwitchPath) target->Move->SwitchPath(_blockIndex, SwitchPathIndex);
    state->LimitTurnRange = LimitRange;
    state->TurnRange = LimitRange ? Range : target->Move->CurrentPath()->TurnRange();
    // Tweens only the local X of the model's transform to 0; this line leaves the player's own
    // transform alone.
    if (GoToCenter) Velora::LocalPositionX(target->Render->RenderTrans, 0.0f, GoToCenterDuration);
    state->KeepDirection = KeepDirection;
}

void ItemRunnerPath::Describe(TypeBuilder<ItemRunnerPath>& type) {
    type.Base<ItemBaseOf<Game::Player>>()
        .Field("SwitchPath", &ItemRunnerPath::SwitchPath)
        .Field("SwitchPathIndex", &ItemRunnerPath::SwitchPathIndex)
        .Field("LimitRange", &ItemRunnerPath::LimitRange)
        .Field("Range", &ItemRunnerPath::Range)
        .Field("KeepDirection", &ItemRunnerPath::KeepDirection)
        .Field("GoToCenter", &ItemRunnerPath::GoToCenter)
        .Field("GoToCenterDuration", &ItemRunnerPath::GoToCenterDuration)
        .Field("EnableInput", &ItemRunnerPath::EnableInput)
        .Field("ChangeSpeed", &ItemRunnerPath::ChangeSpeed)
        .Field("SpeedMultiply", &ItemRunnerPath::SpeedMultiply)
        .Property("Block", &ItemRunnerPath::Block)
        .Property("BlockIndex", &ItemRunnerPath::BlockIndex);
}

}  // namespace Tavo::Game
