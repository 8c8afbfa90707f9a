/*
 * Gives each item a node for its dot, and keeps the items in a list and a dictionary that Add and
 * Remove change together.
 */
#include "framework/addons/notify/samples/ItemData.h"

#include <fmt/format.h>

#include "framework/addons/notify/Pellum.h"

namespace Tavo::Sample::Notify {

void ItemData::Init(int key) {
    Key = key;
    // The number is padded to at least two digits: 1 gives "Main.Item.Item01", 12 gives
    // "Main.Item.Item12" and 123 gives "Main.Item.Item123".
    RedPointKey = fmt::format("Main.Item.Item{:02}", key);
    // Both functions capture this item. They are used only if this call makes the node; one that
    // exists is returned as it is.
    NotifyNode = Tavo::Notify::Pellum::GetNode(RedPointKey, {this, [this](bool active) { IsNew = active; }},
                                               {this, [this] { return IsNew; }});
}

namespace ItemDataManager {

List<Shared<ItemData>>& ItemList() {
    static List<Shared<ItemData>> items;
    return items;
}

Dictionary<int, Shared<ItemData>>& ItemDic() {
    static Dictionary<int, Shared<ItemData>> items;
    return items;
}

Shared<ItemData> Get(int key) {
    const auto* item = ItemDic().Find(key);
    return item ? *item : nullptr;
}

void Add(Shared<ItemData> item) {
    // The dictionary comes first: it throws for a taken key, and the list is then left unchanged.
    ItemDic().Add(item->Key, item);
    ItemList().Add(std::move(item));
}

void Remove(int key) {
    // The local copy holds the item through both removals. An unknown key gives null and changes
    // nothing.
    if (const Shared<ItemData> item = Get(key)) {
        ItemList().Remove(item);
        ItemDic().Remove(key);
    }
}

}  // namespace ItemDataManager

}  // namespace Tavo::Sample::Notify
