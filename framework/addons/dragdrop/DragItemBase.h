#pragma once

#include "framework/addons/dragdrop/DragDropBase.h"
#include "framework/addons/dragdrop/DragLerpData.h"
#include "framework/addons/dragdrop/TransformData.h"

namespace Tavo::DragDrop {

class DragItemCallback;
class DropSlotBase;

/// Something the player picks up, drags and drops into a slot of its group. A front-end feeds it the pointer; the
/// item moves itself in its late-frame step.
///
/// Idle → `Pickup` → `Drag` (`DragBegin`, or `Drop` before any drag) → a drop state (`DragEnd`) → Idle (`DropEnd`,
/// at once or when the drop lerp ends). A call made in a state that it does not belong to does nothing.
class DragItemBase : public DragDropBase {
public:
    DragTargetMode TargetMode = DragTargetMode::Slot;
    DropFailMode FailMode = DropFailMode::Restore;
    Ref<Engine::Transform> PickupTrans;  ///< The parent while held; null keeps the parent.
    TransformData DragOffset;            ///< Added while held, reached over the lerp's duration.
    DragLerpData Lerp;

    DragItemState ItemState = DragItemState::Idle;
    DragItemLerpState LerpState = DragItemLerpState::Idle;
    Ref<DropSlotBase> Slot;      ///< Where it lies, or is dropping into.
    Ref<DropSlotBase> FromSlot;  ///< Where it was picked up.
    Ref<DropSlotBase> MoveSlot;  ///< Under it while dragged.
    /// The group's areas while held, else null. Borrowed from the group, which lives for the run.
    const List<Ref<DragAreaBase>>* CurrentDragAreaList = nullptr;
    Ref<DragItemCallback> CallbackIns;  ///< Taken on creation; may be null.

    TransformData BeginTransData;  ///< At pickup.
    TransformData FromTransData;   ///< This frame's, before it moves.
    TransformData TempTransData;

    float DragTimer = 0;  ///< Since pickup.
    float DropTimer = 0;  ///< Since the drop lerp began.
    // Filled by the front-ends: where the pointer is on the drag's plane, and how far it moved since the press.
    Vector3 DragBeginPosition;
    Vector3 DragMovePosition;
    Vector3 DragEndPosition;
    Vector3 DragLastPosition;

    /// The object's callback component, added when it has none.
    Ref<DragItemCallback> Callback();

    void OnCreated() override;
    /// Forgets its drag and its slots; with a slot, lies in it at once.
    virtual void Init(Ref<DropSlotBase> initSlot = nullptr);
    void OnEnabled() override { Register(); }
    void OnLateFrame() override { UpdateImpl(); }
    void OnDisabled() override { DeRegister(); }
    virtual void RecordState();
    virtual void RestoreState();
    virtual void UpdateImpl();
    virtual void DropLerpUpdateImpl(const TransformData& from, const TransformData& to);
    virtual void Pickup();
    /// The pointer was released.
    virtual void Drop();
    virtual void DragBegin();
    /// Each frame or pointer move while dragged: tracks the slot under it.
    virtual void Drag();
    /// Lets go: into the slot under it, or as the target and fail modes say.
    virtual void DragEnd();
    virtual void DropEnd();
    virtual void DropToSlot(Ref<DropSlotBase> slot, bool immediately);
    virtual void Enter(Ref<DropSlotBase> slot);
    virtual void Move(Ref<DropSlotBase> slot);
    virtual void Exit(Ref<DropSlotBase> slot);
    virtual bool CheckCanPickup() const;
    /// The first slot of the group that holds the item; null when none does.
    virtual Ref<DropSlotBase> FindDropSlot();
    virtual bool CheckInArea();
    /// Where the item goes when it has left every area: by default where it was in the last frame.
    virtual Vector3 ClampInArea(Vector3 position);

    static void Describe(TypeBuilder<DragItemBase>& type);

protected:
    void Register() override;
    void DeRegister() override;

private:
    void Take(const TransformData& data) { data.CopyTo(Transform, true, false, false); }
    void FinishDrop();

    Ref<DropSlotBase> _dropSlot;  ///< The slot of `DropToSlot`, which a custom slot may leave out of `Slot`.
};

}  // namespace Tavo::DragDrop
