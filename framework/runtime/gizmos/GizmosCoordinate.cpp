/*
 * Describes the space, direction and length of the coordinate axes to reflection, on top of the
 * Script base.
 */
#include "framework/runtime/gizmos/GizmosCoordinate.h"

namespace Tavo::Render {

void GizmosCoordinate::Describe(TypeBuilder<GizmosCoordinate>& type) {
    type.Base<Script>()
        .Field("Space", &GizmosCoordinate::Space)
        .Field("Direction", &GizmosCoordinate::Direction)
        .Field("Length", &GizmosCoordinate::Length);
}

}  // namespace Tavo::Render
