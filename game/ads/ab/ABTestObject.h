#pragma once

#include "game/core/entity/EntityBase.h"

namespace Tavo::Game {

/// When it starts, activates its targets if an A/B group's flag is set, and otherwise deactivates them.
class ABTestObject : public EntityBase {
public:
    std::string Key;  ///< The group's name.
    List<Ref<SceneObject>> TargetList;

    void OnStarted() override;

    static void Describe(TypeBuilder<ABTestObject>& type);
};

}  // namespace Tavo::Game
