#pragma once

#include "engine/base/maths/Color.h"
#include "engine/scene/SceneObject.h"
#include "game/core/settings/SettingBase.h"

namespace Tavo::inline Engine {
class Material;
class Sprite;
}  // namespace Tavo::inline Engine

namespace Tavo::Game {

/// The look of the world around a level.
class EnvironmentData : public Object {
public:
    Shared<Material> Skybox;
    Color FogColor;
    Ref<SceneObject> Background;  ///< A template.
    Shared<Material> RoadMat;

    static void Describe(TypeBuilder<EnvironmentData>& type);
};

/// The environment of five levels in a row.
class LevelEnvironmentData : public Object {
public:
    Shared<Sprite> Icon;
    int Index = 0;  ///< In `EnvironmentDatas`.

    static void Describe(TypeBuilder<LevelEnvironmentData>& type);
};

/// Which world surrounds each stretch of levels.
class EnvironmentSetting : public SettingBase<EnvironmentSetting> {
public:
    List<Shared<EnvironmentData>> EnvironmentDatas;
    List<Shared<LevelEnvironmentData>> LevelEnvironmentDatas;

    /// By the saved level number: 0 for levels 1 to 5, 1 for 6 to 10.
    int EnvironmentIndex() const;
    // These are null beyond the end of their list.
    Shared<LevelEnvironmentData> CurrentLevelEnvironment() const;
    Shared<LevelEnvironmentData> NextLevelEnvironment() const;
    Shared<EnvironmentData> CurrentEnvironment() const;

    static void Describe(TypeBuilder<EnvironmentSetting>& type);
};

}  // namespace Tavo::Game
