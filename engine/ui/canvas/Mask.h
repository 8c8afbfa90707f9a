#pragma once

#include "engine/ui/UIComponent.h"

namespace Tavo::inline Engine {

/// Shows its object's descendants only inside the shape of its graphic or, with none, inside its rectangle. The pointer
/// reaches them only inside the rectangle.
class Mask : public UIComponent {
public:
    bool ShowGraphic = true;

    static void Describe(TypeBuilder<Mask>& type);
};

}  // namespace Tavo::inline Engine
