/*
 * Opens the order page when entered, and on each refresh shows or hides a tip by whether
 * OrderManager has a complete order. The tip does not change between refreshes.
 */
#include "game/farm/buildings/BuildingOrder.h"

#include "engine/reflect/TypeBuilder.h"
#include "game/farm/orders/OrderManager.h"
#include "game/farm/orders/UIOrder.h"
#include "game/ui/pages/UIController.h"

namespace Tavo::Game {

void BuildingOrder::Refresh() {
    BuildingBase::Refresh();
    if (OrderTip) OrderTip->SetActive(OrderManager::Ins()->HasCompleteOrder());
}

void BuildingOrder::OnEnter(Ref<Game::Player>) { UI()->Show<UIOrder>(); }

void BuildingOrder::Describe(TypeBuilder<BuildingOrder>& type) {
    type.Base<BuildingBase>().Field("OrderTip", &BuildingOrder::OrderTip);
}

}  // namespace Tavo::Game
