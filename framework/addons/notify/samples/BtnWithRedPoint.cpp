/*
 * Handles the clicks of the sample's buttons, picks the node for an item's dot and makes the
 * sample's tree. The buttons hook themselves up on creation; a click then clears a dot or switches
 * panels.
 */
#include "framework/addons/notify/samples/BtnWithRedPoint.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/controls/Button.h"
#include "framework/addons/notify/Pellum.h"

namespace Tavo::Sample::Notify {

// OnClick is virtual, and a pointer to a virtual member calls the override, so a derived button
// needs no listener of its own.
void BtnWithRedPoint::OnCreated() { GetComponent<Button>()->OnClick.AddListener({this, &BtnWithRedPoint::OnClick}); }

void BtnWithRedPoint::OnClick() {
    if (RedPoint) RedPoint->SetNotify(false);
}

void BtnWithRedPoint::Describe(TypeBuilder<BtnWithRedPoint>& type) {
    type.Base<Script>().Field("RedPoint", &BtnWithRedPoint::RedPoint).Method("OnClick", &BtnWithRedPoint::OnClick);
}

void BtnSwitchTab::OnCreated() { GetComponent<Button>()->OnClick.AddListener({this, &BtnSwitchTab::OnClick}); }

void BtnSwitchTab::OnClick() {
    if (Open) Open->SetActive(true);
    for (const Ref<SceneObject>& panel : Close)
        if (panel) panel->SetActive(false);
}

void BtnSwitchTab::Describe(TypeBuilder<BtnSwitchTab>& type) {
    type.Base<Script>()
        .Field("Open", &BtnSwitchTab::Open)
        .Field("Close", &BtnSwitchTab::Close)
        .Method("OnClick", &BtnSwitchTab::OnClick);
}

void ItemRedPoint::OnCreated() {
    // The item's Init must have run by now: NotifyNode is null until then, and NotifyView goes
    // through Node unchecked.
    if (Item && Item->ItemData) {
        Key = Item->GetItemKey();
        Node = Item->ItemData->NotifyNode;
        return;
    }
    RedPoint::OnCreated();
}

void ItemRedPoint::Describe(TypeBuilder<ItemRedPoint>& type) {
    type.Base<RedPoint>().Field("Item", &ItemRedPoint::Item);
}

void RedPointTreeCreator::Init() {
    // GetNode makes only what is missing, so a second run adds no nodes.
    for (const char* key : {"Main", "Main.Item", "Main.Skill", "Main.Mail", "Main.Item.Item01"})
        Tavo::Notify::Pellum::GetNode(key);
}

}  // namespace Tavo::Sample::Notify
