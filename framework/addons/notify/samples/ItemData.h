#pragma once

#include "engine/base/containers/Dictionary.h"
#include "framework/addons/notify/NotifyNode.h"

namespace Tavo::Sample::Notify {

/// An item that is new until it is looked at. Its dot is the flag `IsNew`, kept by the item rather than the store.
class ItemData : public Object {
public:
    int Key = 0;
    std::string RedPointKey;
    bool IsNew = false;
    Shared<Tavo::Notify::NotifyNode> NotifyNode;

    /// Item 1 is "Main.Item.Item01".
    void Init(int key);
};

/// The items by key.
namespace ItemDataManager {

List<Shared<ItemData>>& ItemList();
Dictionary<int, Shared<ItemData>>& ItemDic();

/// Null for an unknown key.
Shared<ItemData> Get(int key);
/// Throws for a key that is taken.
void Add(Shared<ItemData> item);
void Remove(int key);

}  // namespace ItemDataManager

}  // namespace Tavo::Sample::Notify
