/*
 * Ties an item, a rewarded video and the player's buffs together: `Show` fixes the item and the
 * player, `ShowRewardedVideo` starts the video, and `UseBuff` is the callback that pays out.
 */
#include "game/kit/buffs/UIRvBuff.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/RichText.h"
#include "game/ads/SDKUtil.h"
#include "game/core/settings/GeneralSetting.h"
#include "game/kit/buffs/PlayerBuff.h"
#include "game/kit/items/BuffItemData.h"
#include "game/kit/items/ItemRvBuff.h"
#include "game/kit/player/Player.h"

namespace Tavo::Game {

void UIRvBuff::Show(Arguments args) {
    UIPage::Show(args);
    // The cast gives null for an object of another class, which then counts as no item.
    Item = args.empty() ? nullptr : Ref<ItemRvBuff>(dynamic_cast<ItemRvBuff*>(args[0].AsObject()));
    // Cleared before the early returns, so nothing of an earlier item stays on the page.
    if (Icon) Icon->SetSprite(nullptr);
    if (Description) Description->SetContent({});
    _player = nullptr;
    if (!Item) return;

    _player = Item->Target ? Item->Target : Player();
    const Shared<BuffItemData>* row = GeneralSetting::Ins()->BuffItemDic.Find(Item->Type.Type());
    if (!row) return;
    if (Icon) Icon->SetSprite((*row)->Icon);
    if (Description) Description->SetContent((*row)->Description);
}

void UIRvBuff::ShowRewardedVideo() {
    // Opened for something that is not a buff item, the page has nothing to give for a video.
    if (!Item) {
        Back();
        return;
    }
    const Engine::Type* buffType = Item->Type.Type();
    const std::string placement = "Use Buff " + (buffType ? buffType->Name() : Item->Type.TypeName);
    // The first callback gives the buff; the other two only close the page.
    SDKUtil::RewardVideo(placement, {this, &UIRvBuff::UseBuff}, {this, &UIRvBuff::Back}, {this, &UIRvBuff::Back});
}

void UIRvBuff::UseBuff() {
    // The item's arguments go in as one value, which is why `BuffShift` also accepts a list as its
    // first argument.
    if (_player) _player->Buff->AddBuff(Item->Type, Item->Duration, {Value(Item->Args)});
    Back();
    Item->Complete();
    Item->DeSpawn();
}

void UIRvBuff::Describe(TypeBuilder<UIRvBuff>& type) {
    type.Base<UIPage>()
        .Field("Icon", &UIRvBuff::Icon)
        .Field("Description", &UIRvBuff::Description)
        .Method("ShowRewardedVideo", &UIRvBuff::ShowRewardedVideo);
}

}  // namespace Tavo::Game
