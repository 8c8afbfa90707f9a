#include "framework/addons/notify/NotifyNode.h"

#include "engine/base/text/Strings.h"
#include "engine/base/value/Value.h"
#include "framework/addons/notify/Pellum.h"

namespace Tavo::Notify {

void NotifyNode::Init(const std::string& key, Delegate<void(bool)> setter, Delegate<bool()> getter) {
    Key = key;
    KeyPath = Strings::Split(key, Pellum::Split);
    const auto last = key.rfind(Pellum::Split);
    ParentKey = last == std::string::npos ? std::nullopt : std::optional(key.substr(0, last));
    Parents.Clear();
    Children.Clear();
    InitChecker(std::move(setter), std::move(getter));
    IsRegistered = false;
}

void NotifyNode::InitChecker(Delegate<void(bool)> setter, Delegate<bool()> getter) {
    Checker = MakeShared<NotifyChecker>();
    Checker->Init(Key, std::move(setter), std::move(getter));
}

void NotifyNode::Register() {
    if (IsRegistered) return;
    if (IsRoot()) {
        Pellum::RootDic().Set(Key, SharedFrom(this));
        IsRegistered = true;
        return;
    }
    for (Shared<NotifyNode> node = SharedFrom(this); node->ParentKey;) {
        const Shared<NotifyNode> parent = Pellum::GetNode(*node->ParentKey);
        if (!parent->AddChild(node) || parent->IsRoot()) break;
        node = parent;
    }
    IsRegistered = true;
}

void NotifyNode::DeRegister() {
    const Shared<NotifyNode> self = SharedFrom(this);
    if (IsRoot()) Pellum::RootDic().Remove(Key);
    if (const auto* recorded = Pellum::NodeDic().Find(Key); recorded && *recorded == self)
        Pellum::NodeDic().Remove(Key);
    for (const Ref<NotifyNode>& parent : Parents)
        if (parent) parent->Children.Remove(self);
    for (const Shared<NotifyNode>& child : Children) child->Parents.Remove(Ref<NotifyNode>(this));
}

bool NotifyNode::AddChild(Shared<NotifyNode> child) {
    if (Children.Contains(child)) return false;
    child->Parents.Add(Ref<NotifyNode>(this));
    Children.Add(std::move(child));
    return true;
}

void NotifyNode::RemoveChild(const Shared<NotifyNode>& child) {
    if (!Children.Remove(child)) return;
    child->Parents.Remove(Ref<NotifyNode>(this));
}

bool NotifyNode::GetNotify() {
    if (IsLeaf()) return Checker->GetNotify();
    for (const Shared<NotifyNode>& child : List(Children))
        if (child->GetNotify()) return true;
    return false;
}

int NotifyNode::GetNotifyCount() {
    if (IsLeaf()) return Checker->GetNotify() ? 1 : 0;
    int count = 0;
    for (const Shared<NotifyNode>& child : List(Children)) count += child->GetNotifyCount();
    return count;
}

void NotifyNode::SetNotify(bool active) {
    const bool changes = GetNotify() != active;
    if (IsLeaf() && !changes) return;

    const bool isOutermost = _settingDepth == 0;
    const int countBefore = isOutermost ? GetNotifyCount() : 0;
    const auto ancestors = isOutermost ? AncestorStates() : List<std::pair<Ref<NotifyNode>, bool>>();

    if (IsLeaf()) {
        Checker->SetNotify(active);
    } else {
        ++_settingDepth;
        try {
            for (const Shared<NotifyNode>& child : List(Children)) child->SetNotify(active);
        } catch (...) {
            --_settingDepth;
            throw;
        }
        --_settingDepth;
    }

    if (changes) Announce(active);
    if (isOutermost && GetNotifyCount() != countBefore) AnnounceToAncestors(ancestors);
}

void NotifyNode::Announce(bool active) { (active ? OnActive : OnDeActive)(); }

List<std::pair<Ref<NotifyNode>, bool>> NotifyNode::AncestorStates() {
    List<std::pair<Ref<NotifyNode>, bool>> states;
    List<Ref<NotifyNode>> seen;
    for (List<Ref<NotifyNode>> level = Parents; !level.IsEmpty();) {
        List<Ref<NotifyNode>> next;
        for (const Ref<NotifyNode>& node : level) {
            if (!node || seen.Contains(node)) continue;
            seen.Add(node);
            states.Add({node, node->GetNotify()});
            next.AddRange(node->Parents);
        }
        level = std::move(next);
    }
    return states;
}

void NotifyNode::AnnounceToAncestors(const List<std::pair<Ref<NotifyNode>, bool>>& before) {
    for (const auto& [node, wasSet] : before) {
        if (!node) continue;
        if (node->GetNotify())
            node->OnActive();
        else if (wasSet)
            node->OnDeActive();
    }
}

}  // namespace Tavo::Notify
