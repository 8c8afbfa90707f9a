#pragma once

#include "engine/base/object/Multicast.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Script.h"
#include "framework/runtime/ui/IAllEventsHandler.h"

namespace Tavo::inline Engine {
class RectTransform;
class ScrollRect;
}  // namespace Tavo::inline Engine

namespace Tavo::UI {

/// Turns its object's interface events into callbacks. It takes every kind, so none of them reaches an ancestor.
class UIEventListener : public Script, public IAllEventsHandler {
public:
    using UIPointerEventDelegate = Multicast<void(Ref<SceneObject>, PointerEventData&)>;
    using UIBaseEventDelegate = Multicast<void(Ref<SceneObject>, BaseEventData&)>;
    using UIAxisEventDelegate = Multicast<void(Ref<SceneObject>, AxisEventData&)>;

    UIPointerEventDelegate onClick;
    UIPointerEventDelegate onDoubleClick;  ///< After `onClick`. Clicks pair up: a third begins a new pair.
    UIPointerEventDelegate onDown;
    UIPointerEventDelegate onEnter;
    UIPointerEventDelegate onExit;
    UIPointerEventDelegate onUp;
    UIBaseEventDelegate onSelect;
    UIBaseEventDelegate onUpdateSelect;
    UIBaseEventDelegate onDeSelect;
    UIPointerEventDelegate onDrag;
    UIPointerEventDelegate onInitializePotentialDrag;
    UIPointerEventDelegate onBeginDrag;
    UIPointerEventDelegate onEndDrag;
    UIPointerEventDelegate onDrop;
    UIPointerEventDelegate onScroll;
    UIAxisEventDelegate onMove;

    /// The object's listener, which is added if it has none.
    static Ref<UIEventListener> Get(Ref<SceneObject> object);

    Ref<RectTransform> Rect() const;
    /// The view hears of drags and of the wheel after the callbacks have. Null for none.
    virtual void SetScrollRect(Ref<ScrollRect> scrollRect) { _scrollRect = scrollRect; }

    void OnPointerClick(PointerEventData& data) override;
    void OnPointerDown(PointerEventData& data) override { onDown(GetSceneObject(), data); }
    void OnPointerEnter(PointerEventData& data) override { onEnter(GetSceneObject(), data); }
    void OnPointerExit(PointerEventData& data) override { onExit(GetSceneObject(), data); }
    void OnPointerUp(PointerEventData& data) override { onUp(GetSceneObject(), data); }
    void OnSelect(BaseEventData& data) override { onSelect(GetSceneObject(), data); }
    void OnUpdateSelected(BaseEventData& data) override { onUpdateSelect(GetSceneObject(), data); }
    void OnDeselect(BaseEventData& data) override { onDeSelect(GetSceneObject(), data); }
    void OnDrop(PointerEventData& data) override { onDrop(GetSceneObject(), data); }
    void OnMove(AxisEventData& data) override { onMove(GetSceneObject(), data); }
    void OnBeginDrag(PointerEventData& data) override;
    void OnInitializePotentialDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;
    void OnScroll(PointerEventData& data) override;

private:
    void RaiseAndScroll(const UIPointerEventDelegate& callbacks, void (ScrollRect::*handler)(PointerEventData&),
                        PointerEventData& data);

    Ref<ScrollRect> _scrollRect;
    float _lastClickTime = -1;
    float _doubleClickInterval = 0.5f;
};

}  // namespace Tavo::UI
