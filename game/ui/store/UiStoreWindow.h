#pragma once

#include "engine/ui/controls/Button.h"
#include "engine/ui/text/TextGraphic.h"
#include "framework/extension/collections/ListExtension.h"
#include "framework/runtime/async/YieldBuilder.h"
#include "framework/runtime/pool/EntityPool.h"
#include "game/ui/pages/UIPageOf.h"
#include "game/ui/screens/UIReady.h"
#include "game/ui/store/IStoreSetting.h"

namespace Tavo::Game {

/// The page of a store: a `TItem` for each variant that is listed, and a button that buys a locked variant drawn at
/// random, after a run of highlights over the candidates. Its items come from and go back to the "UI" pool.
template <class TUI, class TItem, class TData>
class UiStoreWindow : public UIPageOf<TUI> {
public:
    Ref<TItem> ItemTemplate;
    Ref<Transform> ItemTrans;  ///< The items' parent.
    Ref<Button> BtnBuy;
    Ref<TextGraphic> TextCost;
    float BuyAnimaInterval = 0.25f;  ///< Seconds of game time that each highlight lasts.
    List<Ref<TItem>> ItemInsList;

    virtual Shared<IStoreSettingOf<TData>> Setting() const = 0;
    /// The variants, in the order of the settings asset.
    virtual const List<Shared<TData>>& DataSources() const = 0;

    /// Lays out the items anew.
    void Show(Arguments args) override {
        UIPageOf<TUI>::Show(args);
        for (const Ref<TItem>& item : std::exchange(ItemInsList, {})) this->UIPool()->DeSpawn(item);
        for (const Shared<TData>& data : DataSources()) {
            if (!data->Show) continue;
            const Ref<TItem> item = this->UIPool()->Spawn(ItemTemplate, ItemTrans);
            item->Init(data);
            ItemInsList.Add(item);
        }
        Refresh(false);
    }

    void Refresh(bool immediately) override {
        UIPageOf<TUI>::Refresh(immediately);
        for (const Ref<TItem>& item : ItemInsList) item->Refresh();
        const auto locked = Locked();
        BtnBuy->GetSceneObject()->SetActive(!locked.IsEmpty());
        if (locked.IsEmpty()) return;
        TextCost->SetContent(std::to_string(locked.Front()->Cost()));
        BtnBuy->SetInteractable(locked.Front()->IsCoinEnough());
    }

    void Back() override { this->UI()->template Show<UIReady>(); }

    void Buy() {
        if (BtnBuy->GetSceneObject()->ActiveInHierarchy() && BtnBuy->Interactable()) this->StartRoutine(BuyRoutine());
    }

    static void Describe(TypeBuilder<UiStoreWindow>& type) {
        type.template Base<UIPage>()
            .Field("ItemTemplate", &UiStoreWindow::ItemTemplate)
            .Field("ItemTrans", &UiStoreWindow::ItemTrans)
            .Field("BtnBuy", &UiStoreWindow::BtnBuy)
            .Field("TextCost", &UiStoreWindow::TextCost)
            .Field("BuyAnimaInterval", &UiStoreWindow::BuyAnimaInterval)
            .Method("Buy", &UiStoreWindow::Buy);
    }

private:
    List<Shared<TData>> Locked() const {
        List<Shared<TData>> locked;
        for (const Shared<TData>& data : DataSources())
            if (!data->IsUnLock.Value()) locked.Add(data);
        return locked;
    }

    /// Every candidate is highlighted twice, each round in an order of its own, and the last one lit is bought.
    Routine BuyRoutine() {
        BtnBuy->GetSceneObject()->SetActive(false);
        List<Ref<TItem>> candidates;
        for (const Ref<TItem>& item : ItemInsList)
            if (!item->Data->IsUnLock.Value()) candidates.Add(item);
        if (candidates.IsEmpty()) co_return;

        List<Ref<TItem>> run;
        for (int round = 0; round < 2; ++round) run.AddRange(Extension::RandSort(candidates));
        for (const Ref<TItem>& item : run) {
            item->Highlight->SetActive(true);
            co_await Async::YieldBuilder::WaitForSeconds(BuyAnimaInterval);
            item->Highlight->SetActive(false);
        }

        const Ref<TItem> chosen = run.Back();
        chosen->Data->Unlock();
        chosen->Data->Buy(true);
        chosen->Select();
        Refresh(false);
        co_await NextFrame();
    }
};

}  // namespace Tavo::Game
