#pragma once

#include <string>

#include "engine/base/containers/Dictionary.h"
#include "framework/addons/notify/NotifyNode.h"

/// The tree of notification dots: its nodes by key, made as they are first asked for.
///
///     Pellum::GetNode("Main.Mail")->SetNotify(true);  // Lights "Main" as well.
namespace Tavo::Notify::Pellum {

inline constexpr char Split = '.';

/// The nodes of one segment.
Dictionary<std::string, Shared<NotifyNode>>& RootDic();
/// Every node that was made and not removed.
Dictionary<std::string, Shared<NotifyNode>>& NodeDic();

/// The node of that key, made with these functions when there is none (see NotifyChecker).
Shared<NotifyNode> GetNode(const std::string& key, Delegate<void(bool)> setter = {}, Delegate<bool()> getter = {});
/// Throws for a key that has a node already: its views and children would be left with the old one.
Shared<NotifyNode> CreateNode(const std::string& key, Delegate<void(bool)> setter = {}, Delegate<bool()> getter = {});
void RemoveNode(const std::string& key);

}  // namespace Tavo::Notify::Pellum
