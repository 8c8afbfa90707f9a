#pragma once

#include "framework/data/saved/SavedScalar.h"
#include "game/ui/store/IStoreSetting.h"

namespace Tavo::inline Engine {
class Sprite;
}  // namespace Tavo::inline Engine

namespace Tavo::Game {

enum class UnlockMode { FixedValue = 0, ChangeValue = 1 };
TAVO_ENUM(UnlockMode, FixedValue, ChangeValue)

/// One cosmetic variant of a store. It goes from locked to unlocked, to bought, to shown, and remembers how far it is.
class StoreData : public Object {
public:
    int ID = 0;  ///< Its position in the store.
    Shared<Sprite> Icon;
    Shared<Sprite> UnGetIcon;  ///< Until it is owned.
    bool PreUnlock = false;
    bool PreBuy = false;
    bool Show = true;  ///< Whether the store's page lists it.
    Ref<IStoreSetting> Setting;
    Data::Persistent::sBool IsUnLock;
    Data::Persistent::sBool IsBuy;
    Data::Persistent::sBool IsShow;

    virtual int Cost() const = 0;
    virtual Game::UnlockMode UnlockMode() const = 0;
    virtual int UnlockValue() const = 0;
    virtual std::string SaveKey() const { return SaveKeyOf(GetType()); }
    /// "Avatar" for AvatarData.
    static std::string SaveKeyOf(const Type& dataType);

    bool CanUnlock() const { return Setting->UnlockProgress() >= 100; }
    bool IsSelected() const { return Setting->SelectIndex() == ID; }
    bool IsCoinEnough() const { return CanAfford(Cost()); }
    static bool CanAfford(int cost);
    bool NeedShow() const { return IsUnLock.Value() && IsBuy.Value() && !IsShow.Value(); }

    /// Binds the saved flags, once `ID` is set.
    virtual void Init();
    /// False when it was unlocked already.
    virtual bool Unlock();
    virtual void Select();
    /// False when it was bought already, or the coins are short.
    virtual bool Buy(bool needCost);

    static void Describe(TypeBuilder<StoreData>& type);

private:
    void Report(std::string_view format) const;
};

}  // namespace Tavo::Game
