#pragma once

#include <optional>

#include "engine/base/numbers/Decimal.h"
#include "game/ui/UIBase.h"

namespace Tavo::inline Engine {
class TextGraphic;
}  // namespace Tavo::inline Engine

namespace Tavo::Game {

class SaveManager;

/// Keeps a text at the whole part of a saved balance, in short form: "1.23K".
class UIBalanceCounter : public UIBase {
public:
    Ref<TextGraphic> Text;

    void OnFrame() override;
    void Refresh(bool immediately) override;

    static void Describe(TypeBuilder<UIBalanceCounter>& type);

private:
    virtual Decimal BalanceIn(const SaveManager& save) const = 0;

    std::optional<Decimal> _lastBalance;
};

class UICoinBigNumber : public UIBalanceCounter {
    Decimal BalanceIn(const SaveManager& save) const override;
};

class UIDiamondBigNumber : public UIBalanceCounter {
    Decimal BalanceIn(const SaveManager& save) const override;
};

}  // namespace Tavo::Game
