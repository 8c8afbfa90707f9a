#include "framework/runtime/ui/ClickOnListener.h"

namespace Tavo::UI {

void ClickOnListener::SendOnClick(Ref<SceneObject> target) {
    if (!target->ActiveInHierarchy()) return;
    PointerEventData data;
    for (const Ref<IPointerClickHandler>& handler : target->GetComponents<IPointerClickHandler>())
        if (handler) handler->OnPointerClick(data);
}

void ClickOnListener::Clear() {
    ActClick.Clear();
    ActPress.Clear();
    ActRelease.Clear();
}

}  // namespace Tavo::UI
