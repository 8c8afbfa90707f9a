#pragma once

#include "game/ui/UIBase.h"

namespace Tavo::inline Engine {
class RichText;
}  // namespace Tavo::inline Engine

namespace Tavo::Game {

/// One amount of a cost display.
struct UICostInfoData {
    using Getter = Delegate<float()>;

    Ref<SceneObject> ActiveRoot;  ///< Active only while the amount is above 0.
    Ref<RichText> TextValue;
    bool ShowBigNumber = false;  ///< "1.23K" for 1234.
    float LastValue = -1;
    Getter ValueGetter;

    void Refresh();
    /// Keeps the getter for later refreshes.
    void Refresh(Getter valueGetter);
    /// Rounded, and no less than 0.
    void Refresh(float value);

    static void Describe(TypeBuilder<UICostInfoData>& type);
};

/// Shows an amount of coins and one of diamonds: a price, or what the player has.
class UICostInfo : public UIBase {
public:
    bool ShowSaveValue = true;  ///< Follows the player's balance. Clear it on a display of prices.
    UICostInfoData Coin;
    UICostInfoData Diamond;

    void OnEnabled() override;

    /// Asks the getters, where there are any.
    void Refresh(bool immediately) override;
    void Refresh(UICostInfoData::Getter coinGetter, UICostInfoData::Getter diamondGetter);
    /// Leaves the getters in place.
    void Refresh(float coin, float diamond);

    static float DefaultCoinGetter();
    static float DefaultDiamondGetter();
    /// How many coins the saved ones lack for a price: 0 once they cover it.
    static int CoinsShort(int price);
    /// What a tap on a price out of reach says, such as "Need 56 more".
    static std::string CoinsShortWords(int missing);

    static void Describe(TypeBuilder<UICostInfo>& type);
};

}  // namespace Tavo::Game
