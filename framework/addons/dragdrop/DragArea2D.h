#pragma once

#include "framework/addons/dragdrop/DragAreaBase.h"

namespace Tavo::DragDrop {

/// A two-dimensional area, which holds every item of its group.
class DragArea2D : public DragAreaBase {
public:
    bool CheckInArea([[maybe_unused]] Ref<DragItemBase> item) override { return true; }

    static void Describe(TypeBuilder<DragArea2D>& type);
};

}  // namespace Tavo::DragDrop
