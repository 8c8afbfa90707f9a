#pragma once

#include "framework/addons/dragdrop/DragItemBase.h"

namespace Tavo::DragDrop {

/// A two-dimensional item. It has no input of its own: a front-end feeds it the pointer.
class DragItem2D : public DragItemBase {
public:
    static void Describe(TypeBuilder<DragItem2D>& type);
};

}  // namespace Tavo::DragDrop
