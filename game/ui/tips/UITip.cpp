/*
 * Takes tips from the "Tip" pool, places them on this layer and starts their time on screen.
 */
#include "game/ui/tips/UITip.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/RectTransform.h"
#include "framework/runtime/pool/PoolManager.h"

namespace Tavo::Game {

Shared<Pool::EntityPool> UITip::Pool() { return (*Tavo::Pool::PoolManager::Ins())["Tip"]; }

Ref<UITipItem> UITip::ShowTipWithUiPos(Ref<UITipItem> tipTemplate, Vector3 uiPosition) {
    const Ref<UITipItem> tip = Pool()->Spawn(tipTemplate, Trans, uiPosition);
    // The anchored position is what finally places the tip, and it uses only X and Y of the
    // vector.
    tip->Rect->SetAnchoredPosition(uiPosition.XY());
    return tip->Show();
}

void UITip::Describe(TypeBuilder<UITip>& type) {
    type.Base<UIBase>().Field("DefaultTipTemplate", &UITip::DefaultTipTemplate);
}

}  // namespace Tavo::Game
