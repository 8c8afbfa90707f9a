/*
 * Registers the rank table and its rows by field name. A row's index in `PlayerDatas` is the rank
 * itself, so reordering rows changes what each rank means.
 */
#include "game/kit/player/PlayerSetting.h"

#include "engine/reflect/TypeBuilder.h"

namespace Tavo::Game {

void PlayerData::Describe(TypeBuilder<PlayerData>& type) {
    type.Field("Point", &PlayerData::Point).Field("ChangeFx", &PlayerData::ChangeFx).Field("Color", &PlayerData::Color);
}

void PlayerSetting::Describe(TypeBuilder<PlayerSetting>& type) {
    type.Base<SettingBase<PlayerSetting>>()
        .Field("InitPoint", &PlayerSetting::InitPoint)
        .Field("PlayerDatas", &PlayerSetting::PlayerDatas);
}

}  // namespace Tavo::Game
