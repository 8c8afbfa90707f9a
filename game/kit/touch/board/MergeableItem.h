#pragma once

#include "engine/reflect/TypeBuilder.h"
#include "framework/runtime/pool/EntityPool.h"
#include "game/core/level/Level.h"
#include "game/core/upgrade/UpgradeManager.h"
#include "game/kit/touch/board/DraggableItem.h"

namespace Tavo::Game {

/// One level of a mergeable item: a row of its upgrade table.
template <class TItem>
class MergeableData : public CostUpgradeData {
public:
    Ref<TItem> Template;

    static void Describe(TypeBuilder<MergeableData>& type) {
        type.template Base<CostUpgradeData>().Field("Template", &MergeableData::Template);
    }

protected:
    MergeableData() = default;
};

/// A draggable item with a level. TItem is the class that derives from it, and TData its MergeableData.
template <class TItem, class TData>
class MergeableItem : public DraggableItem {
public:
    Ref<SceneObject> MergeFx;
    Shared<TData> Data;
    bool IsFlying = false;  ///< Moved by the board's manager: it can be neither picked up nor merged into.

    using DraggableItem::Init;
    virtual void Init(Shared<TData> data, Ref<DroppableArea> initArea) {
        Data = std::move(data);
        IsFlying = false;
        Init(initArea);
    }

    bool CheckCanPickup() override { return !IsFlying; }

    /// Whether the two are of one level, and there is a next.
    bool CanMergeWith(const MergeableItem& other) const { return !Data->IsMaxLevel && Data->ID == other.Data->ID; }

    /// A pooled item of that level, on the slot or else at the current level's origin.
    static Ref<TItem> SpawnOfLevel(int index, Ref<DroppableArea> initArea) {
        const Shared<TData> row = Upgrade()->template GetData<TData>(index);
        const Ref<TItem> item = GamePool()->Spawn(row->Template, CurrentLevel()->Trans);
        static_cast<MergeableItem&>(*item).Init(row, initArea);
        return item;
    }

    static void Describe(TypeBuilder<MergeableItem>& type) {
        type.template Base<DraggableItem>().Field("MergeFx", &MergeableItem::MergeFx);
    }
};

}  // namespace Tavo::Game
