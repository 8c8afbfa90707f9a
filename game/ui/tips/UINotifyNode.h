#pragma once

#include "game/ui/UIBase.h"

namespace Tavo::Game {

/// Shows a marker while a saved flag is set. It looks when it is enabled, and on `RefreshState`.
class UINotifyNode : public UIBase {
public:
    std::string Key;
    bool DefaultState = false;
    Ref<SceneObject> ShowObj;

    void OnEnabled() override;
    void RefreshState();

    static void Describe(TypeBuilder<UINotifyNode>& type);
};

}  // namespace Tavo::Game
