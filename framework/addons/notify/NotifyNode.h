#pragma once

#include <optional>
#include <string>

#include "engine/base/containers/List.h"
#include "engine/base/object/Multicast.h"
#include "engine/base/object/Ref.h"
#include "engine/base/object/Shared.h"
#include "framework/addons/notify/NotifyChecker.h"

namespace Tavo::Notify {

/// One key of the tree of notification dots, "Main.Item.Item01" for instance. A leaf holds a flag; an inner node is
/// set while any node below it is, and counts the set leaves below it.
///
/// `OnActive` and `OnDeActive` tell the node's views to look again. They run for a node whose flag changes, and for
/// each node above a leaf that changes: `OnActive` while that node stays set, since its count has moved, and
/// `OnDeActive` once it is clear.
class NotifyNode : public Object {
public:
    std::string Key;
    List<std::string> KeyPath;
    std::optional<std::string> ParentKey;  ///< None for a key of one segment.
    Shared<NotifyChecker> Checker;
    bool IsRegistered = false;
    List<Ref<NotifyNode>> Parents;
    List<Shared<NotifyNode>> Children;
    Multicast<void()> OnActive;
    Multicast<void()> OnDeActive;

    int PathDeep() const { return KeyPath.Count(); }
    bool IsRoot() const { return Parents.IsEmpty() && PathDeep() == 1; }
    bool IsLeaf() const { return Children.IsEmpty(); }

    virtual void Init(const std::string& key, Delegate<void(bool)> setter = {}, Delegate<bool()> getter = {});
    virtual void InitChecker(Delegate<void(bool)> setter, Delegate<bool()> getter);
    /// Links the node below its parent, making the missing ancestors. A root goes into the roots instead.
    virtual void Register();
    /// Forgets the node and unlinks it from its parents and children. Its own lists stay as they are.
    virtual void DeRegister();
    virtual bool GetNotify();
    /// On an inner node, every leaf below it takes the value.
    virtual void SetNotify(bool active);
    virtual int GetNotifyCount();

    /// False when it is a child already.
    bool AddChild(Shared<NotifyNode> child);
    void RemoveChild(const Shared<NotifyNode>& child);

private:
    void Announce(bool active);
    void AnnounceToAncestors(const List<std::pair<Ref<NotifyNode>, bool>>& before);
    List<std::pair<Ref<NotifyNode>, bool>> AncestorStates();

    /// While an inner node hands a value down, only its own changes are announced above it.
    static inline int _settingDepth = 0;
};

}  // namespace Tavo::Notify
