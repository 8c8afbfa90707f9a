#pragma once

#include "game/ui/lists/UIList.h"
#include "game/ui/lists/UIListItem.h"
#include "game/ui/pages/UIPageOf.h"

namespace Tavo::inline Engine {
class TextGraphic;
}  // namespace Tavo::inline Engine

namespace Tavo::Game {

class OrderInfo;
class UICostInfo;

/// One slot of the order page. Set its `AutoRefresh`, or its countdown stands still.
class UIOrderItem : public UIListItem<Shared<OrderInfo>> {
public:
    Ref<TextGraphic> TextCurrentCount;
    Ref<TextGraphic> TextRequireCount;
    Ref<SceneObject> WaitRefreshObj;  ///< Shown while it waits for its next order.
    Ref<TextGraphic> TextWaitTime;
    Ref<UICostInfo> CostInfo;          ///< The reward; found among its active children.
    Ref<Engine::Button> BtnGetOrder;   ///< The template binds it to `GetOrder`.
    Ref<Engine::Button> BtnGetReward;  ///< The template binds it to `GetReward`.

    void Refresh(bool immediately) override;

    void GetOrder();
    /// Takes the goods at once; the coins come with the last flying icon.
    void GetReward();

    static void Describe(TypeBuilder<UIOrderItem>& type);
};

class UIOrderList : public UIListOf<UIOrderItem, Shared<OrderInfo>> {};

/// The order board's page. The player stands still until it is closed through `Back`.
class UIOrder : public UIPageOf<UIOrder> {
public:
    Ref<UIOrderList> OrderList;  ///< Found among its children.

    void Show(Arguments args) override;
    void Back() override;
    void Refresh(bool immediately) override;

    static void Describe(TypeBuilder<UIOrder>& type);
};

}  // namespace Tavo::Game
