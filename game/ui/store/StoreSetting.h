/*
 * Ties a store's saved progress to its variants and keeps one variant as the target that the
 * progress counts towards. Init binds the saved numbers under keys that begin with the variant
 * type's save key, then gives each variant its position and a way back to this object. From then
 * on the variants ask the setting for the selected index and the progress, while the setting reads
 * their unlocked flags to choose the next target.
 */
#pragma once

#include <algorithm>

#include "engine/reflect/TypeBuilder.h"
#include "framework/extension/collections/IListExtension.h"
#include "game/core/settings/SettingBase.h"
#include "game/ui/store/StoreData.h"

namespace Tavo::Game {

/// The settings asset of a store: its variants and prices, with the player's saved progress through them.
template <class TSetting, class TStoreData>
class StoreSetting : public SettingBase<TSetting>, public IStoreSettingOf<TStoreData> {
public:
    List<Shared<TStoreData>> Datas;
    List<int> Costs;  ///< Of the first purchase, the second, and so on, whichever variants they are.
    List<int> UnlockValues;
    Data::Persistent::sInt SaveSelectIndex;
    Data::Persistent::sInt SaveUnlockProgress;
    Data::Persistent::sInt SaveUnlockIndex;
    Data::Persistent::sInt SaveBuyCount;

    void Init() override {
        using Data::Persistent::sInt;
        SettingBase<TSetting>::Init();
        SaveSelectIndex = sInt(SaveKey() + "_SelectIndex", 0);
        SaveUnlockProgress = sInt(SaveKey() + "_UnlockProgress", 0);
        // The default of -1 stands for no target, since 0 would already name the first variant.
        SaveUnlockIndex = sInt(SaveKey() + "_UnlockIndex", -1);
        SaveBuyCount = sInt(SaveKey() + "_BuyCount", 0);

        for (int i = 0; i < Datas.Count(); ++i) {
            // The ID has to be in place before the variant's own Init, which binds its saved flags
            // by it.
            Datas[i]->ID = i;
            Datas[i]->Setting = static_cast<IStoreSetting*>(this);
            Datas[i]->Init();
        }
        // This waits for the loop, because the draw reads the unlocked flags that the loop binds.
        // It applies while no target is saved: at first, and again if the last draw found nothing
        // locked.
        if (UnlockIndex() < 0) PreNextUnlock();
    }

    std::string SaveKey() const override { return StoreData::SaveKeyOf(TypeOf<TStoreData>()); }

    Shared<TStoreData> CurrentSelectData() const override { return DataAt(SelectIndex()); }
    Shared<TStoreData> CurrentUnlockData() const override { return DataAt(UnlockIndex()); }
    bool ExistLockData() const override { return CurrentUnlockData() && !CurrentUnlockData()->IsUnLock.Value(); }
    bool CanUnlock() const override { return CurrentUnlockData() && CurrentUnlockData()->CanUnlock(); }
    bool ExistNeedShow() const override { return std::ranges::any_of(Datas.Span(), &StoreData::NeedShow); }

    /// -1 when nothing is left to unlock.
    int CurrentBuyCost() const { return ExistLockData() ? Costs[BuyCount()] : -1; }
    bool EnoughBuyCost() const { return StoreData::CanAfford(CurrentBuyCost()); }

    int SelectIndex() const override { return SaveSelectIndex.Value(); }
    void SetSelectIndex(int index) override { SaveSelectIndex.SetValue(index); }
    int UnlockIndex() const override { return SaveUnlockIndex.Value(); }
    void SetUnlockIndex(int index) override { SaveUnlockIndex.SetValue(index); }
    int BuyCount() const override { return SaveBuyCount.Value(); }
    void SetBuyCount(int count) override { SaveBuyCount.SetValue(count); }
    int UnlockProgress() const override { return SaveUnlockProgress.Value(); }
    void SetUnlockProgress(int progress) override { SaveUnlockProgress.SetValue(progress); }

    void PreNextUnlock() override {
        // The draw filters a copy, so Datas keeps all its variants. With 0 and 2 of four unlocked,
        // it saves 1 or 3, a position in Datas and not in the shortened list.
        auto locked = Datas;
        locked.RemoveAll([](const auto& data) { return data->IsUnLock.Value(); });
        SetUnlockProgress(0);
        SetUnlockIndex(locked.IsEmpty() ? -1 : Extension::IListExtension::Random(locked)->ID);
    }

    static void Describe(TypeBuilder<StoreSetting>& type) {
        type.template Base<SettingBase<TSetting>>()
            .Field("Datas", &StoreSetting::Datas)
            .Field("Costs", &StoreSetting::Costs)
            .Field("UnlockValues", &StoreSetting::UnlockValues);
    }

private:
    // A negative index is the saved form of no variant. Any other has to be below the count of
    // Datas.
    Shared<TStoreData> DataAt(int index) const { return index < 0 ? nullptr : Datas[index]; }
};

}  // namespace Tavo::Game
