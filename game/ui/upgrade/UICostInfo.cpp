/*
 * Turns two amounts into texts, and hides the part of an amount that is 0. The amounts come from
 * getters, which are kept and asked again at later refreshes, or straight from the caller as
 * numbers. Both ways end in `UICostInfoData::Refresh(float)`, which does nothing while the amount
 * stands still.
 */
#include "game/ui/upgrade/UICostInfo.h"

#include <cmath>

#include "engine/base/Numeric.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/text/RichText.h"
#include "framework/maths/numbers/BigNumber.h"
#include "game/core/save/SaveManager.h"

namespace Tavo::Game {

void UICostInfoData::Refresh() {
    if (ValueGetter) Refresh(ValueGetter());
}

void UICostInfoData::Refresh(Getter valueGetter) {
    ValueGetter = std::move(valueGetter);
    Refresh();
}

void UICostInfoData::Refresh(float value) {
    // `LastValue` starts at -1, so a first amount of 0 still gets through and switches the root
    // off.
    if (std::abs(value - LastValue) < 1e-6f) return;
    LastValue = value;
    if (ActiveRoot) ActiveRoot->SetActive(value > 0);
    if (!TextValue) return;

    // 1234.4 becomes "1234", and then "1.23K" with `ShowBigNumber`. The root goes by the unrounded
    // value: 0.4 leaves it active above a text of "0".
    const std::string amount = value <= 0 ? "0" : std::to_string(RoundTo<std::int64_t>(value));
    TextValue->SetContent(ShowBigNumber ? Maths::BigNumber::Format(amount) : amount);
}

void UICostInfoData::Describe(TypeBuilder<UICostInfoData>& type) {
    type.Field("ActiveRoot", &UICostInfoData::ActiveRoot)
        .Field("TextValue", &UICostInfoData::TextValue)
        .Field("ShowBigNumber", &UICostInfoData::ShowBigNumber);
}

void UICostInfo::OnEnabled() {
    UIBase::OnEnabled();
    if (ShowSaveValue) Refresh(&DefaultCoinGetter, &DefaultDiamondGetter);
}

void UICostInfo::Refresh(bool immediately) {
    UIBase::Refresh(immediately);
    Coin.Refresh();
    Diamond.Refresh();
}

void UICostInfo::Refresh(UICostInfoData::Getter coinGetter, UICostInfoData::Getter diamondGetter) {
    Coin.Refresh(std::move(coinGetter));
    Diamond.Refresh(std::move(diamondGetter));
}

void UICostInfo::Refresh(float coin, float diamond) {
    Coin.Refresh(coin);
    Diamond.Refresh(diamond);
}

float UICostInfo::DefaultCoinGetter() { return Save() ? static_cast<float>(Save()->Coin.Value()) : 0; }

float UICostInfo::DefaultDiamondGetter() { return Save() ? static_cast<float>(Save()->Diamond.Value()) : 0; }

int UICostInfo::CoinsShort(int price) {
    // Without a save the whole price is missing.
    const double coins = Save() ? static_cast<double>(Save()->Coin.Value()) : 0;
    // Part of a coin pays for nothing: 99.9 coins against a price of 100 fall 1 short.
    return std::max(0, price - static_cast<int>(std::floor(coins)));
}

std::string UICostInfo::CoinsShortWords(int missing) {
    return "Need " + Maths::BigNumber::Format(std::to_string(missing)) + " more";
}

void UICostInfo::Describe(TypeBuilder<UICostInfo>& type) {
    type.Base<UIBase>()
        .Field("ShowSaveValue", &UICostInfo::ShowSaveValue)
        .Field("Coin", &UICostInfo::Coin)
        .Field("Diamond", &UICostInfo::Diamond);
}

}  // namespace Tavo::Game
