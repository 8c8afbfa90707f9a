/*
 * Clicks through the page on top so that the bot can get back to driving. `UsePage` hands the page
 * to a short-lived `PageUser`, which waits a glance, does the business that fits the page's type,
 * and then closes it. What to buy or plant is decided by `AffordablePurchase` and `BestSeed`,
 * which are asked again as coins and levels change. Waits go through the driver and touches
 * through the session.
 */
#include "tests/playtest/bot/Pages.h"

#include <algorithm>

#include "engine/platform/window/Screen.h"
#include "engine/ui/controls/Button.h"
#include "game/core/upgrade/UpgradeInfo.h"
#include "game/farm/orders/OrderInfo.h"
#include "game/farm/orders/UIOrder.h"
#include "game/farm/pages/UIShop.h"
#include "game/farm/pages/UIUpgrade.h"
#include "game/farm/products/ProductInfo.h"
#include "game/ui/screens/UILoading.h"
#include "game/ui/screens/UIReady.h"
#include "game/ui/upgrade/UIUpgradeItem.h"
#include "tests/playtest/Session.h"
#include "tests/playtest/bot/Shopping.h"
#include "tests/playtest/farm/Driver.h"
#include "tests/support/game/Farm.h"

namespace Tavo::Playtest {

using namespace Game;

namespace {

/// A player looks before each tap, and pages take a moment to open.
constexpr double Glance = 0.4;

/// The first usable button at or below `root`; with a `method`, the first that calls it.
Ref<Button> ButtonOf(Ref<SceneNode> root, std::string_view method = {}) {
    for (const auto& button : root->GetComponentsInChildren<Button>())
        if (button->Interactable() &&
            (method.empty() || std::ranges::count(button->OnClick.Listeners, method, &StoredListener::Method)))
            return button;
    return nullptr;
}

class PageUser {
public:
    PageUser(Session& session, Driver& driver) : _session(session), _driver(driver) {}

    void Use(Ref<UIPage> page) {
        _driver.Wait(Glance);
        // The wait runs frames, in which the page may have closed or given way to another.
        if (Farm::Page() != page) return;
        if (page.As<UIReady>()) return _session.Tap(Screen::Size() / 2);
        if (page.As<UIUpgrade>()) BuyUpgrades(*page);
        if (const auto shop = page.As<UIShop>()) ChooseSeed(*shop);
        if (const auto board = page.As<UIOrder>()) CollectOrders(*board);
        // The business may itself have closed the page. One without a `BtnClose` is left by its
        // first usable button, and `Click` ignores null.
        if (Farm::Page() == page) Click(page->BtnClose ? page->BtnClose : ButtonOf(page));
    }

private:
    void Click(Ref<Button> button) {
        if (!button || _driver.IsOver()) return;
        _session.Click(button);
        _driver.Wait(Glance);
    }

    void BuyUpgrades(const UIPage& page) {
        // Asked anew each round, since a purchase changes both coins and prices. A wish for a seed
        // or land ends the loop.
        for (auto wish = AffordablePurchase(); wish && wish->Upgrade; wish = AffordablePurchase()) {
            const int level = wish->Upgrade->Level.Value();
            for (const auto& item : page.GetComponentsInChildren<UIUpgradeItem>())
                if (item->UpgradeInfo.Info == wish->Upgrade) Click(item->UpgradeBtn);
            // No click took effect, so the same wish would come back forever.
            if (wish->Upgrade->Level.Value() == level) return;
        }
    }

    void ChooseSeed(const UIShop& shop) {
        const auto click = [&](const Shared<ProductInfo>& seed) {
            for (const auto& item : List(shop.ShopList->ItemList))
                if (item->Data == seed) return Click(ButtonOf(item, "OnClick"));
        };
        if (const auto wish = AffordablePurchase(); wish && wish->Seed) click(wish->Seed);
        // Asked after the purchase, so that a seed unlocked just now can be chosen too.
        click(BestSeed());
    }

    void CollectOrders(const UIOrder& board) {
        // By position, since each collection makes the items anew.
        const auto& items = board.OrderList->ItemList;
        for (int i = 0; i < items.Count(); ++i) {
            if (!items[i]->Data->IsGetOrder) Click(items[i]->BtnGetOrder);
            // Not an `else`: an order accepted by the click above may be ready for its reward at
            // once.
            if (items[i]->Data->CanGetReward()) Click(items[i]->BtnGetReward);
        }
    }

    Session& _session;
    Driver& _driver;
};

}  // namespace

void UsePage(Session& session, Driver& driver) {
    const Ref<UIPage> page = Farm::Page();
    if (page && !page.As<UILoading>()) PageUser(session, driver).Use(page);
}

}  // namespace Tavo::Playtest
