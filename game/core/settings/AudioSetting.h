/*
 * A settings class without fields, found and cached through SettingBase.
 */
#pragma once

#include "game/core/settings/SettingBase.h"

namespace Tavo::Game {

class AudioSetting : public SettingBase<AudioSetting> {};

}  // namespace Tavo::Game
