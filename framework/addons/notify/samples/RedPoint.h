#pragma once

#include "framework/addons/notify/NotifyView.h"

namespace Tavo::Sample::Notify {

class BtnItem;

/// A dot that does nothing beyond showing.
class RedPoint : public Tavo::Notify::NotifyView {
protected:
    void OnActiveNotify() override {}
    void OnDeActiveNotify() override {}
};

/// The dot of an item's button, on the item's own node.
class ItemRedPoint : public RedPoint {
public:
    Ref<BtnItem> Item;

    /// Takes the item's node, if the button has its item by then; otherwise the node of its authored key.
    void OnCreated() override;

    static void Describe(TypeBuilder<ItemRedPoint>& type);
};

/// Makes the sample's tree.
namespace RedPointTreeCreator {

/// "Main" with "Main.Item", "Main.Skill" and "Main.Mail", and "Main.Item.Item01".
void Init();

}  // namespace RedPointTreeCreator

}  // namespace Tavo::Sample::Notify
