/*
 * Relays pointer events, from the press to the end of a drag, to lists of listeners. Each handler
 * method calls the list that bears its name and passes the event data by reference, so the
 * listeners of one event share one object.
 */
#pragma once

#include "engine/base/object/Multicast.h"
#include "engine/scene/Script.h"
#include "engine/ui/events/Handlers.h"

namespace Tavo::DragDrop {

/// Hands the pointer events of its graphic to whoever listens; several items may share one graphic.
class UIDragEventHandler : public Script,
                           public IPointerDownHandler,
                           public IPointerUpHandler,
                           public IBeginDragHandler,
                           public IDragHandler,
                           public IEndDragHandler {
public:
    using Action = Multicast<void(PointerEventData&)>;
    // Public so that listeners can add themselves with `+=`, as `UIDragItem` does when it is
    // created.
    Action OnPointerDownAction;
    Action OnPointerUpAction;
    Action OnBeginDragAction;
    Action OnDragAction;
    Action OnEndDragAction;

    // Nothing is kept between events, so a listener stores what it needs later.
    void OnPointerDown(PointerEventData& data) override { OnPointerDownAction(data); }
    void OnPointerUp(PointerEventData& data) override { OnPointerUpAction(data); }
    void OnBeginDrag(PointerEventData& data) override { OnBeginDragAction(data); }
    void OnDrag(PointerEventData& data) override { OnDragAction(data); }
    void OnEndDrag(PointerEventData& data) override { OnEndDragAction(data); }

    static void Describe(TypeBuilder<UIDragEventHandler>& type);
};

}  // namespace Tavo::DragDrop
