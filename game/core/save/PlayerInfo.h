/*
 * A text-keyed record with its own cache and the key prefix "PlayerInfo_".
 */
#pragma once

#include "game/core/save/SaveInfoDic.h"

namespace Tavo::Game {

class PlayerInfo : public SaveInfoDic<PlayerInfo> {};

}  // namespace Tavo::Game
