#pragma once

#include "engine/base/maths/Vector2Int.h"
#include "game/kit/touch/board/DraggableItem.h"

namespace Tavo::Game {

enum class DraggableDropMode { EmptyToPlace, Replace, Custom };
TAVO_ENUM(DraggableDropMode, EmptyToPlace, Replace, Custom)

/// A slot that holds one draggable item, or one cell of a shape. A `startArea` is the slot of the shape's cell (0, 0);
/// null stands for this one.
class DroppableArea : public EntityBase {
public:
    DraggableDropMode DropMode = DraggableDropMode::EmptyToPlace;
    bool AllowPickup = true;
    bool AllowDrop = true;
    Ref<Transform> PlaceTrans;  ///< The parent of a placed item; without one, the slot itself.
    // One of the two is shown while an item hovers.
    Ref<SceneObject> CanDropTip;
    Ref<SceneObject> CanNotDropTip;
    Ref<Engine::Collider> DropCollider;  ///< For subclasses.

    Ref<DraggableItem> CurrentItem;
    bool IsPlaceHolder = false;  ///< Whether the shape that last landed here starts on another slot.
    Ref<DraggableItem> HoverItem;
    Ref<Game::DroppableGroup> DroppableGroup;
    int GroupIndex = 0;
    Vector2Int GroupGridIndex;

    bool IsEmpty() const { return !CurrentItem; }
    Ref<Transform> PlaceParent() const { return PlaceTrans ? PlaceTrans : GetTransform(); }

    virtual void Init(Ref<Game::DroppableGroup> group);

    virtual void Enter(Ref<DraggableItem> item, Ref<DroppableArea> startArea);
    virtual void Move(Ref<DraggableItem> item) { OnMove(item); }
    virtual void Exit(Ref<DraggableItem> item);
    virtual void OnEnter(Ref<DraggableItem> item) = 0;
    virtual void OnMove(Ref<DraggableItem> item) = 0;
    virtual void OnExit(Ref<DraggableItem> item) = 0;

    /// Leaves the item at the scene's root and origin.
    virtual bool Pickup(Ref<DraggableItem> item);
    /// Only the start slot tests whether the item may land.
    virtual bool Drop(Ref<DraggableItem> item, Ref<DroppableArea> startArea);
    virtual bool CheckCanDrop(Ref<DraggableItem> item, Ref<DroppableArea> startArea);
    /// Takes the item, with no test.
    virtual bool DropImpl(Ref<DraggableItem> item, Ref<DroppableArea> startArea);
    /// Sends the occupant to where the item came from.
    virtual void ReplaceImpl(Ref<DraggableItem> item, Ref<DroppableArea> startArea);
    /// What `Custom` does; `dstItem` is the occupant.
    virtual bool DropCustom(Ref<DraggableItem> item, Ref<DraggableItem> dstItem, Ref<DroppableArea> startArea);
    virtual bool CheckCanDropCustom(Ref<DraggableItem> item, Ref<DroppableArea> startArea);
    /// Returns the occupant to the game pool.
    virtual void Clear();

    virtual void OnPickup(Ref<DraggableItem> item) = 0;
    virtual void OnDrop(Ref<DraggableItem> item) = 0;

    static void Describe(TypeBuilder<DroppableArea>& type);

protected:
    Ref<DroppableArea> StartOrThis(Ref<DroppableArea> startArea) { return startArea ? startArea : this; }
    /// Whether a swap with the item would leave the occupant, if there is one, a slot to go to.
    bool CanMakeWayFor(Ref<DraggableItem> item) const;

private:
    void ShowTips(bool canDrop, bool canNotDrop);
};

}  // namespace Tavo::Game
