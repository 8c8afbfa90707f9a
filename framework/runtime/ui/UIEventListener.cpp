#include "framework/runtime/ui/UIEventListener.h"

#include "engine/scene/frame/Time.h"
#include "engine/ui/controls/ScrollRect.h"
#include "framework/extension/scene/SceneObjectExtension.h"

namespace Tavo::UI {

Ref<UIEventListener> UIEventListener::Get(Ref<SceneObject> object) {
    return Extension::GetOrAddComponent<UIEventListener>(object);
}

Ref<RectTransform> UIEventListener::Rect() const { return GetTransform().As<RectTransform>(); }

void UIEventListener::OnPointerClick(PointerEventData& data) {
    const Ref<SceneObject> object = GetSceneObject();
    onClick(object, data);

    // The clock starts again with each scene, so the last click may seem to lie ahead.
    const auto now = static_cast<float>(Time::SinceSceneLoad());
    const bool isDouble = now >= _lastClickTime && now - _lastClickTime < _doubleClickInterval;
    _lastClickTime = isDouble ? -1 : now;
    if (isDouble) onDoubleClick(object, data);
}

void UIEventListener::OnBeginDrag(PointerEventData& data) {
    RaiseAndScroll(onBeginDrag, &ScrollRect::OnBeginDrag, data);
}
void UIEventListener::OnInitializePotentialDrag(PointerEventData& data) {
    RaiseAndScroll(onInitializePotentialDrag, &ScrollRect::OnInitializePotentialDrag, data);
}
void UIEventListener::OnDrag(PointerEventData& data) { RaiseAndScroll(onDrag, &ScrollRect::OnDrag, data); }
void UIEventListener::OnEndDrag(PointerEventData& data) { RaiseAndScroll(onEndDrag, &ScrollRect::OnEndDrag, data); }
void UIEventListener::OnScroll(PointerEventData& data) { RaiseAndScroll(onScroll, &ScrollRect::OnScroll, data); }

void UIEventListener::RaiseAndScroll(const UIPointerEventDelegate& callbacks,
                                     void (ScrollRect::*handler)(PointerEventData&), PointerEventData& data) {
    callbacks(GetSceneObject(), data);
    if (_scrollRect) (*_scrollRect.*handler)(data);
}

}  // namespace Tavo::UI
