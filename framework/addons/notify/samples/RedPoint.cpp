/*
 * Picks the node behind an item's dot and makes the sample's tree of keys.
 */
#include "framework/addons/notify/samples/RedPoint.h"

#include "engine/reflect/TypeBuilder.h"
#include "framework/addons/notify/Pellum.h"
#include "framework/addons/notify/samples/BtnWithRedPoint.h"

namespace Tavo::Sample::Notify {

void ItemRedPoint::OnCreated() {
    if (Item && Item->ItemData) {
        // Key and Node are replaced together so that they stay a pair, and the return skips the
        // base class's step, which serves the authored key.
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
    for (const char* key : {"Main", "Main.Item", "Main.Skill", "Main.Mail", "Main.Item.Item01"})
        Tavo::Notify::Pellum::GetNode(key);
}

}  // namespace Tavo::Sample::Notify
