#pragma once

#include "game/ui/UIBaseOf.h"
#include "game/ui/tips/UITipItem.h"

namespace Tavo::Game {

/// The layer that tips appear on. Positions are anchored positions on it.
class UITip : public UIBaseOf<UITip> {
public:
    Ref<UITipItem> DefaultTipTemplate;

    static Shared<Tavo::Pool::EntityPool> Pool();

    Ref<UITipItem> ShowTip(Vector3 uiPosition = {}) { return ShowTipWithUiPos(DefaultTipTemplate, uiPosition); }
    Ref<UITipItem> ShowTip(Ref<UITipItem> tipTemplate, Vector3 uiPosition) {
        return ShowTipWithUiPos(tipTemplate, uiPosition);
    }
    Ref<UITipItem> ShowTipWithUiPos(Ref<UITipItem> tipTemplate, Vector3 uiPosition);

    static void Describe(TypeBuilder<UITip>& type);
};

}  // namespace Tavo::Game
