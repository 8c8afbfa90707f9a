#pragma once

#include <string>

#include "engine/base/object/Shared.h"

namespace Tavo::Game {

/// A store's saved progress, as its variants and pages see it. Every write goes through to the save data.
class IStoreSetting {
public:
    virtual ~IStoreSetting() = default;

    /// What the keys of its saved values begin with.
    virtual std::string SaveKey() const = 0;

    /// Whether a variant is waiting to be unlocked next, and whether the progress allows that.
    virtual bool ExistLockData() const = 0;
    virtual bool CanUnlock() const = 0;
    /// Whether the player owns a variant that was never selected.
    virtual bool ExistNeedShow() const = 0;

    virtual int SelectIndex() const = 0;
    virtual void SetSelectIndex(int index) = 0;
    /// -1 when all are unlocked.
    virtual int UnlockIndex() const = 0;
    virtual void SetUnlockIndex(int index) = 0;
    /// Purchases for coins so far; it decides the next price.
    virtual int BuyCount() const = 0;
    virtual void SetBuyCount(int count) = 0;
    /// 100 allows the next unlock.
    virtual int UnlockProgress() const = 0;
    virtual void SetUnlockProgress(int progress) = 0;

    /// Draws the next variant to unlock from those that are locked, and starts the progress anew.
    virtual void PreNextUnlock() = 0;
};

template <class TStoreData>
class IStoreSettingOf : public IStoreSetting {
public:
    /// Both are null for an index below 0.
    virtual Shared<TStoreData> CurrentSelectData() const = 0;
    virtual Shared<TStoreData> CurrentUnlockData() const = 0;
};

}  // namespace Tavo::Game
