#pragma once

#include <optional>

#include "engine/reflect/TypeBuilder.h"
#include "framework/runtime/pool/EntityPool.h"
#include "game/ui/UIBase.h"

namespace Tavo::Game {

/// What the items of a list know of it. Lists derive from UIListOf.
class UIList : public UIBase {
public:
    Ref<Transform> ItemTrans;  ///< The items' parent.
    int CurrentIndex = 0;

    void Refresh([[maybe_unused]] bool immediately) override {}

    static void Describe(TypeBuilder<UIList>& type);
};

/// One pooled widget, a `UIListItem<TData>`, for each entry of some data; one of them is selected.
template <class TItem, class TData>
class UIListOf : public UIList {
public:
    Ref<TItem> ItemTemplate;
    List<Ref<TItem>> ItemList;

    Ref<TItem> Current() const { return ItemList[CurrentIndex]; }

    using UIList::Init;
    /// Makes the items, selects the first and refreshes all. Earlier items that are not given back stay where they
    /// are, and the list forgets them. Without data, it only gives back.
    virtual void Init(const std::optional<List<TData>>& dataList, bool deSpawnRemainItem = true) {
        if (deSpawnRemainItem)
            for (const auto& item : std::exchange(ItemList, {})) UIPool()->DeSpawn(item);
        if (!dataList) return;

        ItemList.Clear();
        for (const TData& data : *dataList) {
            const Ref<TItem> item = ItemList.Add(UIPool()->Spawn(ItemTemplate, ItemTrans));
            item->Init(this, ItemList.Count() - 1, data);
        }
        Select(0);
        Refresh(false);
    }

    /// An index beyond the end is ignored, and a negative one means the first.
    virtual void Select(int index) {
        if (!ItemList.IsEmpty() && index < ItemList.Count()) ItemList[std::max(index, 0)]->Select();
    }
    /// An item that is not in the list leaves none selected.
    virtual void Select(Ref<TItem> item) {
        CurrentIndex = ItemList.IndexOf(item);
        if (CurrentIndex >= 0) item->Select();
    }

    void Refresh(bool immediately) override {
        for (int i = 0; i < ItemList.Count(); ++i) ItemList[i]->Refresh(immediately);
    }

    static void Describe(TypeBuilder<UIListOf>& type) {
        type.template Base<UIList>().Field("ItemTemplate", &UIListOf::ItemTemplate);
    }
};

}  // namespace Tavo::Game
