/*
 * Changes the player's points by a factor and an addend, and shows the change as a label on the
 * item and as a tip. The text is built once at creation and used for both.
 */
#include "game/kit/items/ItemPoint.h"

#include "engine/base/Numeric.h"
#include "engine/base/text/NumberText.h"
#include "engine/ui/text/RichText.h"
#include "game/kit/player/PlayerState.h"
#include "game/ui/tips/UITip.h"
#include "game/ui/tips/UITipItem.h"

namespace Tavo::Game {

void ItemPoint::OnCreated() {
    ItemBaseOf::OnCreated();
    // An addend other than 0 decides the text, and the factor is shown only without one: 2 gives
    // "×2" and 0.5 gives "÷2".
    if (AddValue > 0)
        _textValue = "＋" + FormatNumber(AddValue);
    else if (AddValue < 0)
        _textValue = "－" + FormatNumber(-static_cast<std::int64_t>(AddValue));
    else if (MultiplyValue > 1)
        _textValue = "×" + FormatNumber(MultiplyValue);
    else
        _textValue = "÷" + FormatNumber(1 / MultiplyValue);
    if (Text) Text->SetContent(_textValue);
}

void ItemPoint::OnTargetEffect(Ref<Game::Player> target) {
    const int point = target->State->Point;
    // Multiplies first, then adds, and drops the fraction: 7 points with a factor of 0.5 and no
    // addend make 3.5, so 3, a change of -4.
    const int change = TruncateTo(MultiplyValue * static_cast<float>(point) + static_cast<float>(AddValue)) - point;
    // An invincible player is spared losses, and sees no tip for them, but still gains.
    if (change < 0 && target->State->IsInvincible) return;

    target->State->ChangePoint(change);
    if (!ShowTip) return;
    if (const Ref<UITip> tips = UITip::Ins())
        tips->ShowTip(WorldToUIAnchoredPosition())->Set(_textValue, change > 0 ? GoodTipColor : BadTipColor);
}

void ItemPoint::Describe(TypeBuilder<ItemPoint>& type) {
    type.Base<ItemBaseOf<Game::Player>>()
        .Field("AddValue", &ItemPoint::AddValue)
        .Field("MultiplyValue", &ItemPoint::MultiplyValue)
        .Field("Text", &ItemPoint::Text)
        .Field("ShowTip", &ItemPoint::ShowTip)
        .Field("GoodTipColor", &ItemPoint::GoodTipColor)
        .Field("BadTipColor", &ItemPoint::BadTipColor)
        .Property("TextValue", &ItemPoint::TextValue);
}

}  // namespace Tavo::Game
