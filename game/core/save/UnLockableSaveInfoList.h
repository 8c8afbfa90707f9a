#pragma once

#include <algorithm>

#include "game/core/level/Level.h"
#include "game/core/save/SaveInfoList.h"
#include "game/core/save/SaveManager.h"
#include "game/core/upgrade/UpgradeManager.h"

namespace Tavo::Game {

/// A numbered record that is locked until it is paid for, at the price in the row of the same index in TData's table.
template <class TInfo, class TData>
class UnLockableSaveInfoList : public SaveInfoList<TInfo> {
public:
    bool UnLock = false;
    /// The coins paid so far.
    Decimal UnLockSpent;
    Shared<TData> Data;

    bool IsLock() const { return !UnLock; }
    bool IsUnLock() const { return UnLock; }
    Decimal Cost() const { return Data->CostCoin; }
    Decimal RemainCost() const { return Cost() - UnLockSpent; }
    /// Asks for the whole cost, whatever has been paid already.
    bool CanUnLock() const { return IsLock() && Coin().Value() >= Cost(); }

    void Init(int index) override {
        SaveInfoList<TInfo>::Init(index);
        const std::string prefixKey = this->SaveByLevel() ? EntityBase::CurrentLevel()->SaveKey : "";
        Data = UpgradeManager::Ins()->GetData<TData>(index, prefixKey);
    }

    /// Pays up to that much of what remains, and unlocks once nothing does.
    virtual void UnLockWithSpent(Decimal unLockValue) {
        if (!CanUnLock()) return;
        const Decimal payment = std::min({unLockValue, Coin().Value(), RemainCost()});
        if (payment <= 0) return;

        UnLockSpent += payment;
        Coin().SetValue(Coin().Value() - payment);
        UnLock = UnLockSpent >= Cost();
        // The coins have left the store, so what they bought must reach it with them.
        if (UnLock)
            this->Save();
        else
            this->Store();
    }

    /// Charges the whole cost, whatever has been paid already.
    virtual bool UnLockImmediately() {
        if (!CanUnLock()) return false;
        UnLock = true;
        Coin().SetValue(Coin().Value() - Cost());
        this->Save();
        return true;
    }

    static void Describe(TypeBuilder<UnLockableSaveInfoList>& type) {
        type.template Base<SaveInfoList<TInfo>>()
            .Field("UnLock", &UnLockableSaveInfoList::UnLock)
            .Field("UnLockSpent", &UnLockableSaveInfoList::UnLockSpent);
    }

protected:
    UnLockableSaveInfoList() = default;

private:
    static Tavo::Data::Persistent::sDecimal& Coin() { return SaveManager::Ins()->Coin; }
};

}  // namespace Tavo::Game
