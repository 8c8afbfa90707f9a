/*
 * Hooks the button when the script is created and switches the panels on each click.
 */
#include "framework/addons/notify/samples/BtnSwitchTab.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/controls/Button.h"

namespace Tavo::Sample::Notify {

// The object must carry a Button, as the result is used unchecked.
void BtnSwitchTab::OnCreated() { GetComponent<Button>()->OnClick.AddListener({this, &BtnSwitchTab::OnClick}); }

void BtnSwitchTab::OnClick() {
    if (Open) Open->SetActive(true);
    // Hiding comes after showing, so a panel that is in both Open and Close ends up hidden. Empty
    // entries are skipped.
    for (const Ref<SceneObject>& panel : Close)
        if (panel) panel->SetActive(false);
}

void BtnSwitchTab::Describe(TypeBuilder<BtnSwitchTab>& type) {
    type.Base<Script>()
        .Field("Open", &BtnSwitchTab::Open)
        .Field("Close", &BtnSwitchTab::Close)
        .Method("OnClick", &BtnSwitchTab::OnClick);
}

}  // namespace Tavo::Sample::Notify
