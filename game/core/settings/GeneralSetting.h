#pragma once

#include "engine/base/containers/Dictionary.h"
#include "game/core/settings/SettingBase.h"

namespace Tavo::Game {

class BuffItemData;
class BusinessBlock;
class Player;

/// The game's own tuning: starting balances, result delays and the templates that levels spawn.
class GeneralSetting : public SettingBase<GeneralSetting> {
public:
    // What a new player starts with.
    int DefaultCoin = 0;
    int DefaultDiamond = 0;
    int DefaultKey = 0;

    // Seconds of game time between the result and its page.
    float LoseWaitDuration = 0;
    float WinWaitDuration = 0;

    Ref<Player> PlayerTemplate;
    /// By block index; the last serves all further blocks.
    List<Ref<BusinessBlock>> BusinessBlockTemplateList;
    List<Shared<BuffItemData>> BuffItemList;
    Dictionary<const Type*, Shared<BuffItemData>> BuffItemDic;

    /// Throws when two buff items have one class.
    void Init() override;

    static void Describe(TypeBuilder<GeneralSetting>& type);
};

}  // namespace Tavo::Game
