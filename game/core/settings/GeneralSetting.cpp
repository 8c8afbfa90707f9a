/*
 * Indexes the authored buff items by the class of buff that their templates carry. The dictionary
 * is derived from the list on each Init.
 */
#include "game/core/settings/GeneralSetting.h"

#include "game/core/business/BusinessBlock.h"
#include "game/kit/items/BuffItemData.h"
#include "game/kit/items/ItemRvBuff.h"
#include "game/kit/player/Player.h"

namespace Tavo::Game {

void GeneralSetting::Init() {
    BuffItemDic.Clear();
    for (const Shared<BuffItemData>& item : BuffItemList) {
        // The template must hold an ItemRvBuff, since its Type is read without a check and becomes
        // the dictionary's key.
        item->Type = item->Template->GetComponent<ItemRvBuff>()->Type;
        BuffItemDic.Add(item->Type, item);
    }
}

void GeneralSetting::Describe(TypeBuilder<GeneralSetting>& type) {
    // BuffItemDic is not described, because Init rebuilds it from BuffItemList.
    type.Base<DataAsset>()
        .Field("DefaultCoin", &GeneralSetting::DefaultCoin)
        .Field("DefaultDiamond", &GeneralSetting::DefaultDiamond)
        .Field("DefaultKey", &GeneralSetting::DefaultKey)
        .Field("LoseWaitDuration", &GeneralSetting::LoseWaitDuration)
        .Field("WinWaitDuration", &GeneralSetting::WinWaitDuration)
        .Field("PlayerTemplate", &GeneralSetting::PlayerTemplate)
        .Field("BusinessBlockTemplateList", &GeneralSetting::BusinessBlockTemplateList)
        .Field("BuffItemList", &GeneralSetting::BuffItemList);
}

}  // namespace Tavo::Game
