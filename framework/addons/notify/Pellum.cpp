/*
 * Looks nodes up by key in one shared table and makes those that are missing. A new node enters
 * the table before it registers itself.
 */
#include "framework/addons/notify/Pellum.h"

#include "engine/base/value/Value.h"

namespace Tavo::Notify::Pellum {

Dictionary<std::string, Shared<NotifyNode>>& RootDic() {
    static Dictionary<std::string, Shared<NotifyNode>> roots;
    return roots;
}

Dictionary<std::string, Shared<NotifyNode>>& NodeDic() {
    static Dictionary<std::string, Shared<NotifyNode>> nodes;
    return nodes;
}

Shared<NotifyNode> GetNode(const std::string& key, Delegate<void(bool)> setter, Delegate<bool()> getter) {
    // For a key that has a node already, the setter and getter given here are dropped.
    if (const auto* node = NodeDic().Find(key)) return *node;
    return CreateNode(key, std::move(setter), std::move(getter));
}

Shared<NotifyNode> CreateNode(const std::string& key, Delegate<void(bool)> setter, Delegate<bool()> getter) {
    auto node = MakeShared<NotifyNode>();
    node->Init(key, std::move(setter), std::move(getter));
    // Add throws for a taken key, so it stands before Register, which then does not run for a
    // duplicate.
    NodeDic().Add(key, node);
    node->Register();
    return node;
}

void RemoveNode(const std::string& key) {
    // The copy keeps the node alive through the call, even if its entry in the table goes
    // meanwhile.
    if (const auto* node = NodeDic().Find(key)) Shared<NotifyNode>(*node)->DeRegister();
}

}  // namespace Tavo::Notify::Pellum
