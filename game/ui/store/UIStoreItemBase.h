#pragma once

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "game/ads/SDKUtil.h"
#include "game/core/entity/EntityBase.h"
#include "game/ui/pages/UIController.h"
#include "game/ui/store/StoreData.h"

namespace Tavo::Game {

/// The widget of one variant on a store's page. The page's template binds its buttons to `Unlock`, `Buy`, `Select`,
/// `RewardUnlock` and `RewardBuy`. `Locked`, `UnBuy` and the four buttons are optional.
template <class TData>
class UIStoreItemBase : public EntityBase {
public:
    Shared<TData> Data;
    Ref<Image> Icon;
    Ref<Image> UnGetIcon;
    Ref<SceneObject> Locked;
    Ref<SceneObject> UnBuy;
    Ref<SceneObject> Highlight;
    Ref<SceneObject> SelectState;
    Ref<Button> UnlockBtn;
    Ref<Button> RewardUnlockBtn;
    Ref<Button> BuyBtn;
    Ref<Button> RewardBuyBtn;

    /// "Avatar" for AvatarData; the rewarded videos' locations end in it.
    virtual std::string SaveKey() const { return StoreData::SaveKeyOf(TypeOf<TData>()); }
    virtual void Init(Shared<TData> data) { Data = std::move(data); }

    virtual void Refresh() {
        const bool isUnlocked = Data->IsUnLock.Value();
        const bool isBought = Data->IsBuy.Value();
        const bool isVideoReady = SDKUtil::IsRewardVideoReady(SaveKey());
        Highlight->SetActive(false);
        SelectState->SetActive(Data->IsSelected());
        Icon->SetSprite(Data->Icon);
        UnGetIcon->SetSprite(Data->UnGetIcon);
        SetActive(Locked, !isUnlocked);
        SetActive(UnBuy, !isBought);
        SetActive(UnlockBtn, !isUnlocked);
        SetActive(RewardUnlockBtn, !isUnlocked && isVideoReady);
        SetActive(BuyBtn, isUnlocked && !isBought);
        SetActive(RewardBuyBtn, isUnlocked && !isBought && isVideoReady);
    }

    /// Only a variant that is owned can be selected.
    virtual void Select() {
        if (!Data->IsBuy.Value()) return;
        Data->Select();
        UI()->Current->Refresh(false);
    }

    /// Free of charge, whatever the unlock progress.
    virtual void Unlock() {
        if (Data->Unlock()) AfterUnlock();
    }

    /// For coins, whether or not it is unlocked.
    virtual void Buy() {
        if (Data->Buy(true)) Select();
    }

    virtual void RewardUnlock() {
        SDKUtil::RewardVideo("Unlock " + SaveKey(), {this, [this] {
                                                         if (Data->Unlock()) AfterUnlock();
                                                     }});
    }

    /// Costs neither coins nor a purchase's place in the price list.
    virtual void RewardBuy() {
        SDKUtil::RewardVideo("Buy " + SaveKey(), {this, [this] {
                                                      if (Data->Buy(false)) Select();
                                                  }});
    }

    static void Describe(TypeBuilder<UIStoreItemBase>& type) {
        type.template Base<EntityBase>()
            .Field("Icon", &UIStoreItemBase::Icon)
            .Field("UnGetIcon", &UIStoreItemBase::UnGetIcon)
            .Field("Locked", &UIStoreItemBase::Locked)
            .Field("UnBuy", &UIStoreItemBase::UnBuy)
            .Field("Highlight", &UIStoreItemBase::Highlight)
            .Field("SelectState", &UIStoreItemBase::SelectState)
            .Field("UnlockBtn", &UIStoreItemBase::UnlockBtn)
            .Field("RewardUnlockBtn", &UIStoreItemBase::RewardUnlockBtn)
            .Field("BuyBtn", &UIStoreItemBase::BuyBtn)
            .Field("RewardBuyBtn", &UIStoreItemBase::RewardBuyBtn)
            .Method("Refresh", &UIStoreItemBase::Refresh)
            .Method("Select", &UIStoreItemBase::Select)
            .Method("Unlock", &UIStoreItemBase::Unlock)
            .Method("Buy", &UIStoreItemBase::Buy)
            .Method("RewardUnlock", &UIStoreItemBase::RewardUnlock)
            .Method("RewardBuy", &UIStoreItemBase::RewardBuy);
    }

private:
    /// A look that is not owned yet is not selected, but the page still has to show it unlocked.
    void AfterUnlock() {
        Select();
        if (!Data->IsBuy.Value()) UI()->Current->Refresh(false);
    }

    template <class TPart>
    static void SetActive(const Ref<TPart>& part, bool active) {
        if (!part) return;
        if constexpr (std::is_same_v<TPart, SceneObject>)
            part->SetActive(active);
        else
            part->GetSceneObject()->SetActive(active);
    }
};

}  // namespace Tavo::Game
