#pragma once

#include "framework/addons/dragdrop/DragDropBase.h"

namespace Tavo::DragDrop {

class DragItemBase;

/// Where items may be dragged; an item let go outside every area of its group stays inside.
class DragAreaBase : public DragDropBase {
public:
    void OnEnabled() override { Register(); }
    void OnDisabled() override { DeRegister(); }
    virtual bool CheckInArea(Ref<DragItemBase> item) = 0;

    static void Describe(TypeBuilder<DragAreaBase>& type);

protected:
    void Register() override { Group->AreaList.Add(this); }
    void DeRegister() override { Group->AreaList.Remove(this); }
};

}  // namespace Tavo::DragDrop
