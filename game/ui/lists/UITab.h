#pragma once

#include "engine/scene/events/AuthoredEvent.h"
#include "game/ui/UIBase.h"

namespace Tavo::Game {

struct UITabItem {
    int Index = 0;
    Ref<SceneObject> TabButton;
    Ref<SceneObject> TabPanel;
    AuthoredEvent<> OnTabSelect;  ///< Follows `OnTabSelectAction`.
    Multicast<void()> OnTabSelectAction;
    Multicast<void()> OnTabDeSelectAction;

    static void Describe(TypeBuilder<UITabItem>& type);
};

/// Buttons that each show one panel and hide the others. Every click dispatches `UIEvent::SwitchTab` with the index.
class UITab : public UIBase {
public:
    int DefaultPageIndex = 0;
    List<UITabItem> Tabs;
    int PageIndex = 0;  ///< The panels must be authored to match it.

    void OnCreated() override;

    /// Does nothing for the current tab, or for one that does not exist.
    virtual void SwitchTab(int index, bool immediately);

    static void Describe(TypeBuilder<UITab>& type);
};

}  // namespace Tavo::Game
