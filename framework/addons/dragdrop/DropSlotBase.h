#pragma once

#include "framework/addons/dragdrop/DragDropBase.h"
#include "framework/addons/dragdrop/TransformData.h"

namespace Tavo::DragDrop {

class DropSlotCallback;

/// A place that holds one item of its group. What it accepts and what a drop does follow its `DropMode`.
class DropSlotBase : public DragDropBase {
public:
    DragDrop::DropMode DropMode = DropMode::DropEmpty;
    DropPlaceMode PlaceMode = DropPlaceMode::OnlyPos;
    Ref<Engine::Transform> PlacePos;  ///< Where items lie; its own transform when not set.
    // Shown while an item hovers that it would, or would not, take.
    Ref<SceneObject> CanDropTip;
    Ref<SceneObject> CanNotDropTip;
    Ref<DragItemBase> Item;
    TransformData PlaceTransData;  ///< `PlacePos` as it stood at the last drop.
    Ref<DropSlotCallback> CallbackIns;

    /// The object's callback component, added when it has none.
    Ref<DropSlotCallback> Callback();

    void OnCreated() override;
    /// Forgets its item.
    virtual void Init() { Item = nullptr; }
    /// Hides both tips.
    virtual void ClearTipState();
    void OnEnabled() override;
    void OnDisabled() override { DeRegister(); }
    virtual bool CheckCanDrop(Ref<DragItemBase> item);
    virtual bool CheckCanDropCustom([[maybe_unused]] Ref<DragItemBase> item) { return true; }
    /// The item leaves the slot.
    virtual void OnPickup(Ref<DragItemBase> item);
    virtual void OnDrop(Ref<DragItemBase> item, bool immediately);
    virtual void OnDropEmpty(Ref<DragItemBase> item, bool immediately);
    /// Swaps the slot's item into the slot that the dropped one came from.
    virtual void OnDropReplace(Ref<DragItemBase> item, bool immediately);
    virtual void Place(Ref<DragItemBase> item);
    virtual void OnDropCustom([[maybe_unused]] Ref<DragItemBase> item, [[maybe_unused]] bool immediately) {}
    virtual void OnEnter(Ref<DragItemBase> item);
    virtual void OnMove([[maybe_unused]] Ref<DragItemBase> item) {}
    virtual void OnExit([[maybe_unused]] Ref<DragItemBase> item) { ClearTipState(); }
    /// Whether the item is over the slot.
    virtual bool CheckInSlot(Ref<DragItemBase> item) = 0;

    static void Describe(TypeBuilder<DropSlotBase>& type);

protected:
    void Register() override;
    void DeRegister() override;
};

}  // namespace Tavo::DragDrop
