#pragma once

#include <string>

#include "framework/data/saved/SavedScalar.h"
#include "game/ui/UIBase.h"

namespace Tavo::Game {

/// Shows its mask the first time that it is ever enabled.
class UITutorialMask : public UIBase {
public:
    std::string Key;  ///< Under which that is saved.
    Ref<SceneObject> Mask;
    Tavo::Data::Persistent::sBool TutorialShown;

    void OnCreated() override;
    void OnEnabled() override;
    void Refresh(bool immediately) override;

    static void Describe(TypeBuilder<UITutorialMask>& type);
};

}  // namespace Tavo::Game
