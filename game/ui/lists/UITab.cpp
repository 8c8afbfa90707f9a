/*
 * Switches panels by tab. Creation ties each button to its index and then opens the default tab. A
 * switch notifies the old tab, swaps the panels and notifies the new tab.
 */
#include "game/ui/lists/UITab.h"

#include "engine/reflect/TypeBuilder.h"
#include "framework/runtime/ui/UIEventListener.h"
#include "game/core/app/UIEvent.h"

namespace Tavo::Game {

void UITabItem::Describe(TypeBuilder<UITabItem>& type) {
    type.Field("TabButton", &UITabItem::TabButton)
        .Field("TabPanel", &UITabItem::TabPanel)
        .Field("OnTabSelect", &UITabItem::OnTabSelect);
}

void UITab::OnCreated() {
    UIBase::OnCreated();
    for (int i = 0; i < Tabs.Count(); ++i) {
        const auto onClick = [this, i](auto&&...) {
            SwitchTab(i, false);
            Dispatch(UIEvent::SwitchTab, PageIndex);
        };
        Tabs[i].Index = i;
        Tavo::UI::UIEventListener::Get(Tabs[i].TabButton)->onClick += {this, onClick};
    }
    // When the default equals the authored PageIndex, as with both at 0, this returns at once and
    // no select handler runs.
    SwitchTab(DefaultPageIndex, true);
}

void UITab::SwitchTab(int index, bool) {
    if (index == PageIndex || !Tabs.HasIndex(index)) return;
    // The old index may lie outside the list, such as an authored -1; then no tab is deselected.
    if (Tabs.HasIndex(PageIndex)) Tabs[PageIndex].OnTabDeSelectAction();
    for (int i = 0; i < Tabs.Count(); ++i) Tabs[i].TabPanel->SetActive(i == index);
    Tabs[index].OnTabSelectAction();
    Tabs[index].OnTabSelect.Invoke();
    // Stored last, so the handlers above still see the old index.
    PageIndex = index;
}

void UITab::Describe(TypeBuilder<UITab>& type) {
    type.Base<UIBase>()
        .Field("DefaultPageIndex", &UITab::DefaultPageIndex)
        .Field("Tabs", &UITab::Tabs)
        .Field("PageIndex", &UITab::PageIndex);
}

}  // namespace Tavo::Game
