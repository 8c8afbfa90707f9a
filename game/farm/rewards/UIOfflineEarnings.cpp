/*
 * Fills the page from OfflineEarnings each time it is shown and passes the button press back to
 * it, so the sum is worked out in one place.
 */
#include "game/farm/rewards/UIOfflineEarnings.h"

#include "engine/base/Numeric.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/text/TextGraphic.h"
#include "game/farm/rewards/OfflineEarnings.h"

namespace Tavo::Game {

void UIOfflineEarnings::Show(Arguments args) {
    UIPage::Show(args);
    const Ref<OfflineEarnings> earnings = OfflineEarnings::Ins();
    // Rounded as the payout is, so at a multiplier of 1 the text matches the coins paid.
    if (TextValue) TextValue->SetContent(std::to_string(RoundTo(earnings->GetEarnValue())));
    if (TextTime) TextTime->SetContent(earnings->GetTime());
    // Allows one collection for this showing.
    HasGetEarn = false;
}

void UIOfflineEarnings::GetEarn() { OfflineEarnings::Ins()->GetEarn(1); }

void UIOfflineEarnings::Describe(TypeBuilder<UIOfflineEarnings>& type) {
    type.Base<UIPage>()
        .Field("TextTime", &UIOfflineEarnings::TextTime)
        .Field("TextValue", &UIOfflineEarnings::TextValue)
        .Method("GetEarn", &UIOfflineEarnings::GetEarn);
}

}  // namespace Tavo::Game
