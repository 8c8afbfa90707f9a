/*
 * Carries a player from spawn to result. `Init` resets the parts before it places the object and
 * starts movement, and `Win`, `Lose` and `Die` close the run through `Stop`, which halts movement
 * and buffs. `SwitchControl` changes which control the parts share.
 */
#include "game/kit/player/Player.h"

#include "engine/reflect/TypeBuilder.h"
#include "framework/extension/scene/ScriptExtension.h"
#include "game/core/app/AppManager.h"
#include "game/core/app/GamePhases.h"
#include "game/core/settings/GeneralSetting.h"
#include "game/farm/map/WorldMap.h"
#include "game/kit/buffs/PlayerBuff.h"
#include "game/kit/controls/PlayerControl.h"
#include "game/kit/player/PlayerMove.h"
#include "game/kit/player/PlayerState.h"

namespace Tavo::Game {

void Player::Init() {
    InitAllComponent();
    Play("Idle", true);

    const auto map = WorldMap::Ins();
    SetPosition(map && map->SpawnPos ? map->SpawnPos->Position() : Vector3::Zero());
    SetForward(Vector3::Forward());
    // Has to follow `InitAllComponent`, which clears the move and input flags that this sets. It
    // also replaces "Idle" with "Run".
    Move->EnableMove();
}

void Player::Win() {
    if (!IsGaming()) return;
    Stop(true);
    // Comes after `Stop`, whose `DisableMove(true)` plays "Idle" and would otherwise replace this
    // animation.
    Play("Win");
    if (IsPlayer()) App()->Enter<GameWin>();
}

void Player::Lose() {
    if (!IsGaming()) return;
    Stop(false);
    Play("Lose");
    if (IsPlayer()) App()->Enter<GameLose>();
}

void Player::Die() {
    if (!IsGaming()) return;
    State->Hp = 0;
    Stop(false);
    Play("Die");
    if (!IsPlayer()) return;
    Extension::ExecuteDelay(
        this, [] { App()->Enter<GameLose>(); }, GeneralSetting::Ins()->LoseWaitDuration);
}

void Player::Stop(bool isWin) {
    Move->DisableMove(true);
    Buff->StopAll();
    if (!isWin) State->RestoreSave();
}

void Player::SwitchControl(PlayerControlMode mode) {
    for (const auto& control : GetComponentsInChildren<PlayerControl>()) {
        control->SetEnabled(control->ControlMode() == mode);
        if (control->Enabled()) Control = control;
    }
    // Each part holds its own reference to the control, so all of them are updated. If no control
    // has the mode, `Control` stays as it was.
    for (const auto& [type, part] : ComponentDic) part->Control = Control;
    Control->InitComponent();
}

void Player::Describe(TypeBuilder<Player>& type) {
    type.Base<PlayerBase>()
        .Method("Win", &Player::Win)
        .Method("Lose", &Player::Lose)
        .Method("Die", &Player::Die)
        .Method("SwitchControl", &Player::SwitchControl);
}

}  // namespace Tavo::Game
