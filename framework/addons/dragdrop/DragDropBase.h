#pragma once

#include "engine/scene/Script.h"
#include "framework/addons/dragdrop/Ostrel.h"

namespace Tavo::DragDrop {

/// An item, a slot or an area: a member of one group, which it joins while it is enabled.
class DragDropBase : public Script {
public:
    std::string GroupKey = Ostrel::DefaultGroupKey;
    Shared<DragGroupData> Group;       ///< Set on creation.
    Ref<Engine::Transform> Transform;  ///< Its own; set on creation.

    void OnCreated() override;
    /// Moves to the group of that key; a disabled member only takes the new key.
    virtual void ChangeGroup(const std::string& groupKey);

    static void Describe(TypeBuilder<DragDropBase>& type);

protected:
    /// Joins and leaves the group's list of its kind.
    virtual void Register() = 0;
    virtual void DeRegister() = 0;
};

}  // namespace Tavo::DragDrop
