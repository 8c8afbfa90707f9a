#pragma once

#include "engine/ui/graphics/Graphic.h"

namespace Tavo::UI {

/// Catches the pointer and draws nothing.
class Empty4Raycast : public MaskableGraphic {
protected:
    void PopulateMesh(VertexBuilder& mesh) override { mesh.Clear(); }
};

}  // namespace Tavo::UI
