#include "framework/addons/dragdrop/DragDropBase.h"

namespace Tavo::DragDrop {

void DragDropBase::OnCreated() {
    Group = Ostrel::GetGroupData(GroupKey);
    Transform = GetTransform();
}

void DragDropBase::ChangeGroup(const std::string& groupKey) {
    if (groupKey == GroupKey) return;
    // A disabled member is in no list, and must not be put in one until it is enabled.
    const bool isListed = IsActiveAndEnabled() && Group;
    if (isListed) DeRegister();
    GroupKey = groupKey;
    Group = Ostrel::GetGroupData(GroupKey);
    if (isListed) Register();
}

void DragDropBase::Describe(TypeBuilder<DragDropBase>& type) {
    type.Base<Script>().Field("GroupKey", &DragDropBase::GroupKey);
}

}  // namespace Tavo::DragDrop
