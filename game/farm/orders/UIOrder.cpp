/*
 * Shows the order board and carries out what its buttons do. The page fills its list from
 * OrderManager, and each item draws one slot and changes it on a tap. Slots do not save
 * themselves, so the items save after each change. Collecting an order also changes the stock,
 * which other slots may depend on, so it refreshes the whole page, while accepting one refreshes
 * just its item.
 */
#include "game/farm/orders/UIOrder.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/TextGraphic.h"
#include "framework/extension/numbers/IntExtension.h"
#include "framework/runtime/util/RandUtil.h"
#include "game/farm/orders/OrderData.h"
#include "game/farm/orders/OrderInfo.h"
#include "game/farm/orders/OrderManager.h"
#include "game/farm/products/ProductInfo.h"
#include "game/farm/products/ProductTypeData.h"
#include "game/farm/rewards/CoinReward.h"
#include "game/kit/player/Player.h"
#include "game/kit/player/PlayerMove.h"
#include "game/ui/upgrade/UICostInfo.h"

namespace Tavo::Game {

void UIOrderItem::Refresh(bool immediately) {
    UIListItem::Refresh(immediately);
    if (!Data) return;

    const Shared<OrderData> order = Data->OrderData();
    Icon->SetSprite(order->TypeData()->Icon);
    TextCurrentCount->SetContent(std::to_string(Data->Count()));
    TextRequireCount->SetContent(std::to_string(order->RequireCount));

    // At most one of the two buttons is visible. A collected slot stays accepted, so both are
    // hidden while it waits for its next order.
    BtnGetOrder->GetSceneObject()->SetActive(!Data->IsGetOrder);
    BtnGetReward->GetSceneObject()->SetActive(Data->IsGetOrder && !Data->IsGetReward);
    // Visible but not interactable until the stock covers the order, for example with 3 in storage
    // and 5 required.
    BtnGetReward->SetInteractable(Data->IsComplete());
    CostInfo->Refresh(static_cast<float>(order->RewardCoin), 0.0f);

    WaitRefreshObj->SetActive(Data->IsWaitRefresh());
    if (Data->IsWaitRefresh())
        TextWaitTime->SetContent(Extension::IntExtension::ToMinuteSecondsString(Data->SecondsLeft()));
}

void UIOrderItem::GetOrder() {
    Data->GetOrder();
    Data->Save();
    Refresh(false);
}

void UIOrderItem::GetReward() {
    // Keeps a second tap from paying twice, and ensures that the stock covers the amount
    // subtracted below.
    if (!Data->CanGetReward()) return;
    // Taken first, since refreshing the page may bind this item to another slot.
    const Shared<OrderData> order = Data->OrderData();
    const Vector3 startPos = BtnGetReward->GetTransform()->Position();

    const Shared<ProductInfo> stock = ProductInfo::GetInfo(order->TargetType);
    stock->Count -= order->RequireCount;
    stock->Save();
    // Must come before the page refresh, which reads this state to hide the button and start
    // showing the countdown.
    Data->GetReward();
    Data->Save();

    UIOrder::Ins()->Refresh(false);
    // Uses the row and position taken at the top, because after the refresh neither Data nor the
    // button need belong to this order.
    FlyCoinReward(order->RewardCoin, startPos, Util::RandInt(5, 10));
}

void UIOrderItem::Describe(TypeBuilder<UIOrderItem>& type) {
    type.Base<UIListItemBase>()
        .Field("TextCurrentCount", &UIOrderItem::TextCurrentCount)
        .Field("TextRequireCount", &UIOrderItem::TextRequireCount)
        .Field("WaitRefreshObj", &UIOrderItem::WaitRefreshObj)
        .Field("TextWaitTime", &UIOrderItem::TextWaitTime)
        .Field("CostInfo", &UIOrderItem::CostInfo, GetComponentInChildrenAttribute{})
        .Field("BtnGetOrder", &UIOrderItem::BtnGetOrder)
        .Field("BtnGetReward", &UIOrderItem::BtnGetReward)
        .Method("GetOrder", &UIOrderItem::GetOrder)
        .Method("GetReward", &UIOrderItem::GetReward);
}

void UIOrder::Show(Arguments args) {
    UIPage::Show(args);
    Player()->Move->DisableMove(true);
    Refresh(false);
    Dispatch(GameEvent::OpenOrder);
}

void UIOrder::Back() {
    UIPage::Back();
    Player()->Move->EnableMove();
}

// Fetching the list can itself draw and save orders for slots that have none, so opening the page
// may change the board.
void UIOrder::Refresh(bool) { OrderList->Init(OrderManager::Ins()->GetShowInfoList()); }

void UIOrder::Describe(TypeBuilder<UIOrder>& type) {
    type.Base<UIPage>().Field("OrderList", &UIOrder::OrderList, GetComponentInChildrenAttribute{});
}

}  // namespace Tavo::Game
