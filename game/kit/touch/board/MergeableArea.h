#pragma once

#include "game/kit/touch/board/DroppableArea.h"
#include "game/kit/touch/board/MergeableItem.h"

namespace Tavo::Game {

/// A slot that turns two items of one level into one of the next. Author it with the drop mode `Custom`.
template <class TItem, class TData>
class MergeableArea : public DroppableArea {
public:
    /// The occupant, if it is a TItem.
    Ref<TItem> DstItem() const { return CurrentItem.template As<TItem>(); }

    bool CheckCanDropCustom(Ref<DraggableItem> item, Ref<DroppableArea> startArea) override {
        if (IsEmpty()) return true;
        const Ref<TItem> srcItem = item.As<TItem>();
        return srcItem && CheckCanMerge(srcItem, startArea);
    }

    /// Swaps two that cannot merge. The pointer never gets that far, as `CheckCanDropCustom` refuses them.
    bool DropCustom(Ref<DraggableItem> item, Ref<DraggableItem> occupant, Ref<DroppableArea> startArea) override {
        if (!occupant) return DropImpl(item, startArea);
        if (IsOccupantFlying()) return false;
        const Ref<TItem> srcItem = item.As<TItem>();
        if (srcItem && CheckCanMerge(srcItem, startArea)) {
            Merge(srcItem, occupant.As<TItem>(), StartOrThis(startArea));
            return true;
        }
        if (!CanMakeWayFor(item)) return false;
        ReplaceImpl(item, startArea);
        DropImpl(item, startArea);
        return true;
    }

    virtual bool CheckCanMerge(Ref<TItem> srcItem, [[maybe_unused]] Ref<DroppableArea> startArea) {
        return DstItem() && !IsOccupantFlying() && srcItem->CanMergeWith(*DstItem());
    }
    /// Onto this slot.
    virtual Ref<TItem> SpawnMergeableItem(int index) { return TItem::SpawnOfLevel(index, this); }
    /// The first two are back in the pool by now.
    virtual void OnMerge(Ref<TItem> srcItem, Ref<TItem> dstItem, Ref<TItem> mergeItem) = 0;

private:
    bool IsOccupantFlying() const { return DstItem() && DstItem()->IsFlying; }

    void Merge(Ref<TItem> srcItem, Ref<TItem> dstItem, Ref<DroppableArea> start) {
        IsPlaceHolder = start != this;
        const int index = srcItem->Data->Index();
        GamePool()->DeSpawn(srcItem);
        Clear();

        const Ref<TItem> merged = SpawnMergeableItem(index + 1);
        merged->CurrentArea = merged->FromArea = start;
        merged->CurrentGroup = start->DroppableGroup;
        OnMerge(srcItem, dstItem, merged);
        merged->SpawnFx(merged->MergeFx);
    }
};

}  // namespace Tavo::Game
