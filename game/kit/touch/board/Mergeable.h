#pragma once

#include "engine/platform/window/Screen.h"
#include "engine/scene/routines/Waits.h"
#include "framework/extension/scene/TransformExtension.h"
#include "framework/runtime/async/YieldBuilder.h"
#include "game/kit/touch/board/MergeFlights.h"
#include "game/kit/touch/board/MergeableArea.h"

namespace Tavo::Game {

/// A merge board's manager: it pairs equal items by itself, merges them at the centre of the screen, and closes the
/// gaps. T is the class that derives from it.
template <class T, class TMergeItem, class TMergeArea, class TMergeData>
class Mergeable : public EntityBaseOf<T> {
public:
    using Item = Ref<TMergeItem>;

    float MergeFlyHeight = 0;
    float MergeCamZ = 0;      ///< The merge point's depth from the camera.
    float MergeDistance = 0;  ///< How far to either side of it the two fly first.
    float MergeFlyDuration = 0;
    float MergeDuration = 0;  ///< Of their last approach, which `MergeCurve` eases.
    AnimationCurve MergeCurve;
    float MergeShowWait = 0;   ///< Seconds for which the merged item is shown there.
    bool AutoRePlace = false;  ///< Closes the gaps after each automatic merge.

    bool IsMerging = false;  ///< Also while the gaps are closed.
    Item OperatingItem1;
    Item OperatingItem2;

    void OnDisabled() override {
        EntityBaseOf<T>::OnDisabled();
        this->StopRoutine(_routine);
        IsMerging = false;
        Operate(nullptr, nullptr);
    }

    virtual List<Ref<TMergeArea>> MergeSlotList() = 0;
    /// Called as an automatic merge begins: the place to pay for it.
    virtual void AutoUpgradeMerge() {}
    virtual bool CheckUpgradeCost() { return true; }

    /// On no slot.
    Item SpawnMergeableItem(int index) { return MergeableItem<TMergeItem, TMergeData>::SpawnOfLevel(index, nullptr); }

    bool CanAutoMerge() { return !IsMerging && CheckUpgradeCost() && GetMergeableItemPair().first; }

    /// Two items of the lowest level that can merge, in the order of their slots; null when there are none.
    std::pair<Item, Item> GetMergeableItemPair() {
        const List<Ref<TMergeArea>> slots = MergeSlotList();
        std::pair<Item, Item> best;
        for (int i = 0; i < slots.Count(); ++i)
            for (int j = i + 1; j < slots.Count(); ++j) {
                const Item first = slots[i]->DstItem(), second = slots[j]->DstItem();
                if (!first || !second || !first->CanMergeWith(*second)) continue;
                if (!best.first || first->Data->Index() < best.first->Data->Index()) best = {first, second};
            }
        return best;
    }

    /// The merged item lands on the earlier of the two slots.
    void AutoMerge() {
        if (!CanAutoMerge()) return;
        const auto [itemTo, itemFrom] = GetMergeableItemPair();
        AutoUpgradeMerge();
        _routine = this->StartRoutine(AutoMergeCo(itemFrom, itemTo, [this] {
            if (AutoRePlace) _routine = this->StartRoutine(AutoRePlaceCo());
        }));
    }

    Routine AutoMergeCo(Item itemFrom, Item itemTo, Action onDone) {
        IsMerging = true;
        Operate(itemFrom, itemTo);
        const Ref<TMergeArea> startSlot = itemFrom->CurrentArea.template As<TMergeArea>();
        const Ref<TMergeArea> endSlot = itemTo->CurrentArea.template As<TMergeArea>();
        itemFrom->SetParentToLevel();
        itemTo->SetParentToLevel();

        const Ref<Transform> left = itemFrom->Trans, right = itemTo->Trans;
        const Vector3 center = EntityBase::MouseToWorldPosition(Vector3(Screen::Size() / 2), MergeCamZ);
        co_await MergeFlights::Present(left, right, center, MergeDistance, MergeFlyHeight, MergeFlyDuration);
        Routine collision = MergeFlights::Collide(left, right, center, MergeCurve, MergeDuration);
        co_await std::move(collision);

        const Ref<Transform> merged = Combine(itemFrom->Data->Index() + 1, startSlot, endSlot, center)->Trans;
        const Vector3 home = merged->Position();
        merged->SetPosition(center);
        co_await Async::YieldBuilder::WaitForSeconds(MergeShowWait);
        co_await MergeFlights::Fly(merged, center, home, MergeFlyHeight, MergeFlyDuration);

        Extension::TransformExtension::ResetLocal(merged);
        Operate(nullptr, nullptr);
        co_await NextFrame{};
        // First, because `onDone` may set it again.
        IsMerging = false;
        if (onDone) onDone();
    }

    /// From the last slot to the first, flies each item to the first empty slot before its own.
    Routine AutoRePlaceCo() {
        IsMerging = true;
        const List<Ref<TMergeArea>> slots = MergeSlotList();
        for (int i = slots.Count() - 1; i >= 0; --i) {
            const Item item = slots[i]->DstItem();
            Ref<TMergeArea> gap = FirstEmptyBefore(slots, i);
            if (!item || !gap) continue;

            Operate(item, nullptr);
            // The pointer may fill the gap while the item is on its way: it then makes for the next one, or home.
            for (;;) {
                const Ref<Transform> place = gap ? gap->PlaceParent() : slots[i]->PlaceParent();
                co_await MergeFlights::Fly(item->Trans, item->Position(), place->Position(), MergeFlyHeight,
                                           MergeFlyDuration);
                if (!item) break;
                if (!gap) {
                    Extension::TransformExtension::ResetLocal(item->Trans);
                    break;
                }
                if (gap->IsEmpty()) {
                    item->Pickup();
                    item->Drop(gap);
                    break;
                }
                gap = FirstEmptyBefore(slots, i);
            }
            Operate(nullptr, nullptr);
        }
        co_await NextFrame{};
        IsMerging = false;
    }

    static void Describe(TypeBuilder<Mergeable>& type) {
        type.template Base<EntityBase>()
            .Field("MergeFlyHeight", &Mergeable::MergeFlyHeight)
            .Field("MergeCamZ", &Mergeable::MergeCamZ)
            .Field("MergeDistance", &Mergeable::MergeDistance)
            .Field("MergeFlyDuration", &Mergeable::MergeFlyDuration)
            .Field("MergeDuration", &Mergeable::MergeDuration)
            .Field("MergeCurve", &Mergeable::MergeCurve)
            .Field("MergeShowWait", &Mergeable::MergeShowWait)
            .Field("AutoRePlace", &Mergeable::AutoRePlace);
    }

private:
    static Ref<TMergeArea> FirstEmptyBefore(const List<Ref<TMergeArea>>& slots, int index) {
        for (int i = 0; i < index; ++i)
            if (slots[i]->IsEmpty()) return slots[i];
        return nullptr;
    }

    /// Items in flight still stand on their slots, which must not hand them out meanwhile.
    void Operate(Item first, Item second) {
        for (const Item& item : {OperatingItem1, OperatingItem2})
            if (item) item->IsFlying = false;
        OperatingItem1 = first;
        OperatingItem2 = second;
        for (const Item& item : {first, second})
            if (item) item->IsFlying = true;
    }

    /// Empties both slots, and puts a new item of that level on the second.
    Item Combine(int index, Ref<TMergeArea> startSlot, Ref<TMergeArea> endSlot, Vector3 center) {
        if (startSlot) startSlot->Clear();
        const Item merged = SpawnMergeableItem(index);
        this->SpawnFx(merged->MergeFx, EntityBase::CurrentLevel()->Trans, center);
        if (endSlot) {
            endSlot->Clear();
            merged->CurrentArea = merged->FromArea = endSlot;
            merged->CurrentGroup = endSlot->DroppableGroup;
            merged->Drop(endSlot);
        }
        return merged;
    }

    RoutineHandle _routine;
};

}  // namespace Tavo::Game
