#pragma once

#include "game/core/entity/EntityBase.h"

namespace Tavo::Game {

enum class PlatformType { Windows = 0, Android = 1, iOS = 2 };
TAVO_ENUM(PlatformType, Windows, Android, iOS)

struct PlatformSwitcherData {
    PlatformType Platform = PlatformType::Windows;
    List<Ref<SceneObject>> TargetList;

    static void Describe(TypeBuilder<PlatformSwitcherData>& type);
};

/// Shows the objects that are meant for one platform, and hides those of the others.
class PlatformSwitcher : public EntityBase {
public:
    List<PlatformSwitcherData> DataList;  ///< For an object in several records, the last one counts.

    void SwitchPlatform(PlatformType platformType = PlatformType::Android);

    void OnCreated() override;

    static void Describe(TypeBuilder<PlatformSwitcher>& type);
};

}  // namespace Tavo::Game
