#pragma once

#include "framework/addons/dragdrop/DragItemBase.h"

namespace Tavo::inline Engine {
class Canvas;
class Graphic;
class PointerEventData;
class RectTransform;
}  // namespace Tavo::inline Engine

namespace Tavo::DragDrop {

class UIDragEventHandler;

/// An interface item, dragged by the pointer events of its graphic. It lies in a slot when its centre does, and is
/// kept inside the areas of its group.
class UIDragItem : public DragItemBase {
public:
    Ref<Graphic> TargetGraphic;      ///< What takes the pointer; its own graphic when not set.
    bool AdjustSiblingIndex = true;  ///< Drawn on top while held.
    Ref<Engine::RectTransform> RectTransform;
    Ref<Engine::Canvas> Canvas;  ///< The nearest at or above it.
    Ref<UIDragEventHandler> DragEventHandler;

    void OnCreated() override;

    void OnPointerDown(PointerEventData& data);
    void OnPointerUp(PointerEventData& data);
    void OnBeginDrag(PointerEventData& data);
    void OnDrag(PointerEventData& data);
    void OnEndDrag(PointerEventData& data);

    /// The pointer in the canvas's world; on an overlay canvas, world units are the screen's pixels.
    virtual Vector3 GetCurrentPosition(PointerEventData& data);
    /// The nearest point where the line from the position to an area's centre crosses that area's border; the
    /// position itself when it crosses none.
    Vector3 ClampInArea(Vector3 position) override;

    /// Whether `item` is an interface item whose centre lies inside `rect`; false when either has no rectangle.
    static bool CentreLiesIn(Ref<DragItemBase> item, Ref<Engine::RectTransform> rect);

    static void Describe(TypeBuilder<UIDragItem>& type);
};

}  // namespace Tavo::DragDrop
