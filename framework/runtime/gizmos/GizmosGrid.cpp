/*
 * Lists the grid's five settings by name for the type builder, on top of what Script describes;
 * nothing is drawn here.
 */
#include "framework/runtime/gizmos/GizmosGrid.h"

namespace Tavo::Render {

void GizmosGrid::Describe(TypeBuilder<GizmosGrid>& type) {
    type.Base<Script>()
        .Field("Space", &GizmosGrid::Space)
        .Field("Direction", &GizmosGrid::Direction)
        .Field("CellSize", &GizmosGrid::CellSize)
        .Field("Size", &GizmosGrid::Size)
        .Field("Color", &GizmosGrid::Color);
}

}  // namespace Tavo::Render
