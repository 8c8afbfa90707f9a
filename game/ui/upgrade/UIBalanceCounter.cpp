/*
 * Polls the save every frame and rewrites its text only when the balance differs from the one last
 * shown. The subclasses only choose which balance is read.
 */
#include "game/ui/upgrade/UIBalanceCounter.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/text/TextGraphic.h"
#include "framework/maths/numbers/BigNumber.h"
#include "game/core/save/SaveManager.h"

namespace Tavo::Game {

void UIBalanceCounter::OnFrame() {
    // While `_lastBalance` is empty it differs from every balance, so the first frame with a save
    // refreshes.
    if (Save() && _lastBalance != BalanceIn(*Save())) Refresh(false);
}

void UIBalanceCounter::Refresh(bool immediately) {
    UIBase::Refresh(immediately);
    if (!Save()) return;
    _lastBalance = BalanceIn(*Save());
    if (Text) Text->SetContent(Maths::BigNumber::Format(_lastBalance->Truncate().ToString()));
}

void UIBalanceCounter::Describe(TypeBuilder<UIBalanceCounter>& type) {
    type.Base<UIBase>().Field("Text", &UIBalanceCounter::Text);
}

Decimal UICoinBigNumber::BalanceIn(const SaveManager& save) const { return save.Coin.Value(); }

Decimal UIDiamondBigNumber::BalanceIn(const SaveManager& save) const { return save.Diamond.Value(); }

}  // namespace Tavo::Game
