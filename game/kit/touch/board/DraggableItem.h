#pragma once

#include "engine/base/maths/LayerMask.h"
#include "game/kit/touch/SteppedEntity.h"

namespace Tavo::Game {

class DroppableArea;
class DroppableGroup;

using DraggableUpdateMode = StepMode;

enum class DraggablePlaceHolderMode { Single, Shape };
TAVO_ENUM(DraggablePlaceHolderMode, Single, Shape)

enum class DraggableItemState { Place, Dragging };

/// An item that the pointer carries from slot to slot. It is picked up by a press on its slot, and returns there when
/// a drop is refused. Only one is dragged at a time.
class DraggableItem : public SteppedEntity {
public:
    LayerMask DragAreaLayer;      ///< Of the slots' colliders.
    float DragCameraZOffset = 0;  ///< Its depth from the camera while it is dragged.
    Vector3 DragMouseOffset;      ///< In pixels.
    Vector3 DragWorldOffset;
    float PickupScale = 1;
    DraggablePlaceHolderMode PlaceHolder = DraggablePlaceHolderMode::Single;
    /// A line for each row, with "1" for a covered cell. No line may be shorter than the first, not even an empty last.
    std::string PlaceHolderShape;
    Ref<SceneObject> DropFx;

    DraggableItemState DragState = DraggableItemState::Place;
    Ref<DroppableArea> FromArea;     ///< Where it last landed.
    Ref<DroppableArea> CurrentArea;  ///< Where it stands or hovers; for a shape, the slot of its cell (0, 0).
    Ref<DroppableGroup> CurrentGroup;
    static inline Ref<DraggableItem> DraggingItem;
    List<List<bool>> PlaceHolderMatrix;  ///< By x, then y.
    int PlaceHolderWidth = 0;
    int PlaceHolderHeight = 0;
    bool IsMouseDown = false;  ///< Whether it has seen a press, on it or not, and no release yet.

    void OnDisabled() override;

    /// Parses the shape, and drops the item onto the slot if there is one.
    virtual void Init(Ref<DroppableArea> initArea);
    /// Also sets the shape's width and height.
    virtual List<List<bool>> GetPlaceHolderMatrix();
    void UpdateImpl(float deltaTime) override;
    /// The slot under the pointer, or null.
    virtual Ref<DroppableArea> RayCheckArea();
    virtual bool CheckCanPickup() { return true; }

    // In a group of shapes these reach every slot concerned.
    virtual void Enter(Ref<DroppableArea> area);
    virtual void Exit();
    virtual void Move(Ref<DroppableArea> area);
    virtual bool Pickup();
    virtual bool Drop(Ref<DroppableArea> area);

    virtual void MouseDown();
    /// Over a slot that allows no drops, the item stays in the air until the next press.
    virtual void MouseUp();
    virtual void BeginDrag();
    virtual void Drag();
    virtual void EndDrag();
    virtual void OnMousePressed() {}
    virtual void OnMouseReleased() {}

    virtual void OnBeginDrag() = 0;
    virtual void OnDrag() = 0;
    virtual void OnEndDrag() = 0;

    /// Whether it is going back to `FromArea` after a refused drop, which `AllowDrop` must not prevent.
    bool IsReturning() const { return _isReturning; }

    static void Describe(TypeBuilder<DraggableItem>& type);

private:
    void ReturnToFromArea();

    Ref<DroppableArea> _lastHitDroppableArea;
    bool _isReturning = false;
};

}  // namespace Tavo::Game
