#pragma once

#include "engine/base/containers/Set.h"
#include "engine/base/object/Delegate.h"
#include "engine/scene/Script.h"
#include "engine/ui/events/EventSystem.h"
#include "framework/runtime/ui/IAllEventsHandler.h"

namespace Tavo::UI {

/// Hands its object's events on to what lies beneath it under the pointer. It brings a UIEventListener with it.
class UIEventPass : public Script, public IAllEventsHandler {
public:
    /// The objects whose pass is enabled. Nothing is passed to them.
    static inline Set<Ref<SceneObject>> EventPassList;

    bool PassOnlyOnce = true;  ///< To the first object beneath, whether or not that handles the event.

    /// The object's pass, which is added if it has none.
    static Ref<UIEventPass> Get(Ref<SceneObject> object);

    /// Sends the event, such as `&IDragHandler::OnDrag`, to the objects beneath from front to back, and then tells
    /// `callback` of each. Only pointer events are passed. With a TComponent, objects without one are left out.
    template <class TComponent = SceneObject, class THandler, class TData>
    void PassEvent(std::type_identity_t<TData>& data, void (THandler::*function)(TData&), bool onlyOne,
                   const std::type_identity_t<Delegate<void(Ref<TComponent>)>>& callback = {}) const {
        for (const Ref<SceneObject>& object : ObjectsBeneath(data)) {
            Ref<TComponent> target;
            if constexpr (std::is_same_v<TComponent, SceneObject>)
                target = object;
            else if (object)
                target = object->GetComponent<TComponent>();
            if (!target) continue;

            EventSystem::Execute(object, data, function);
            if (callback) callback(target);
            if (onlyOne) return;
        }
    }

    void OnCreated() override;
    void OnEnabled() override { EventPassList.TryAdd(GetSceneObject()); }
    void OnDisabled() override { EventPassList.Remove(GetSceneObject()); }

    void OnPointerClick(PointerEventData& data) override { Pass(data, &IPointerClickHandler::OnPointerClick); }
    void OnPointerDown(PointerEventData& data) override { Pass(data, &IPointerDownHandler::OnPointerDown); }
    void OnPointerEnter(PointerEventData& data) override { Pass(data, &IPointerEnterHandler::OnPointerEnter); }
    void OnPointerExit(PointerEventData& data) override { Pass(data, &IPointerExitHandler::OnPointerExit); }
    void OnPointerUp(PointerEventData& data) override { Pass(data, &IPointerUpHandler::OnPointerUp); }
    void OnSelect(BaseEventData& data) override { Pass(data, &ISelectHandler::OnSelect); }
    void OnUpdateSelected(BaseEventData& data) override { Pass(data, &IUpdateSelectedHandler::OnUpdateSelected); }
    void OnDeselect(BaseEventData& data) override { Pass(data, &IDeselectHandler::OnDeselect); }
    void OnDrop(PointerEventData& data) override { Pass(data, &IDropHandler::OnDrop); }
    void OnMove(AxisEventData& data) override { Pass(data, &IMoveHandler::OnMove); }
    void OnBeginDrag(PointerEventData& data) override { Pass(data, &IBeginDragHandler::OnBeginDrag); }
    void OnInitializePotentialDrag(PointerEventData& data) override {
        Pass(data, &IInitializePotentialDragHandler::OnInitializePotentialDrag);
    }
    void OnDrag(PointerEventData& data) override { Pass(data, &IDragHandler::OnDrag); }
    void OnEndDrag(PointerEventData& data) override { Pass(data, &IEndDragHandler::OnEndDrag); }
    void OnScroll(PointerEventData& data) override { Pass(data, &IScrollHandler::OnScroll); }

    static void Describe(TypeBuilder<UIEventPass>& type);

private:
    static List<Ref<SceneObject>> ObjectsBeneath(const BaseEventData& data);

    void Pass(auto& data, auto function) const { PassEvent(data, function, PassOnlyOnce); }
};

}  // namespace Tavo::UI
