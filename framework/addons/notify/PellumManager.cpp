/*
 * Tests each new node against the listed ones before adding it; nodes already listed are not taken
 * out.
 */
#include "framework/addons/notify/PellumManager.h"

#include <algorithm>

namespace Tavo::Notify {

void PellumManager::AddUpdateNode(Shared<NotifyNode> node) {
    if (UpdateNodeList.Contains(node)) return;
    // With "Main.Item.Item01" listed, "Main.Item" is left out; added in the other order, both are
    // listed.
    const bool isCovered = std::ranges::any_of(UpdateNodeList, [&](const Shared<NotifyNode>& listed) {
        return listed->Key.find(node->Key) != std::string::npos;
    });
    if (!isCovered) UpdateNodeList.Add(std::move(node));
}

}  // namespace Tavo::Notify
