#pragma once

#include "engine/base/maths/Color.h"
#include "engine/scene/SceneObject.h"
#include "game/core/settings/SettingBase.h"

namespace Tavo::Game {

/// One row of the rank table.
class PlayerData : public Object {
public:
    int Point = 0;              ///< The row applies from this many points on.
    Ref<SceneObject> ChangeFx;  ///< Shown on reaching the rank.
    Engine::Color Color;

    static void Describe(TypeBuilder<PlayerData>& type);
};

/// The player's ranks, in rising order of points; the render shows the last one that the points reach.
class PlayerSetting : public SettingBase<PlayerSetting> {
public:
    int InitPoint = 0;
    List<Shared<PlayerData>> PlayerDatas;  ///< At least one.

    static void Describe(TypeBuilder<PlayerSetting>& type);
};

}  // namespace Tavo::Game
