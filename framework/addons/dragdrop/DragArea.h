#pragma once

#include "framework/addons/dragdrop/DragAreaBase.h"

namespace Tavo::DragDrop {

/// An area in the scene, which holds every item.
class DragArea : public DragAreaBase {
public:
    bool CheckInArea([[maybe_unused]] Ref<DragItemBase> item) override { return true; }

    static void Describe(TypeBuilder<DragArea>& type);
};

}  // namespace Tavo::DragDrop
