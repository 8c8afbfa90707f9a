#pragma once

#include "game/ui/UIBase.h"

namespace Tavo::Game {

/// One marker for each key the player holds, of a row of them; it follows the saved count.
class UIKeyState : public UIBase {
public:
    List<Ref<SceneObject>> Keys;

    void OnEnabled() override;
    void OnFrame() override;
    void Refresh(bool immediately) override;

    void RefreshKey();

    static void Describe(TypeBuilder<UIKeyState>& type);

private:
    int _value = 0;
};

}  // namespace Tavo::Game
