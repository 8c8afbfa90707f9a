/*
 * Feeds the ribbon base its points in world space and registers the line's fields for reflection.
 */
#include "engine/render/renderers/LineRenderer.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Transform.h"

namespace Tavo::inline Engine {

void LineRenderer::GatherPoints(std::vector<Vector3>& points) const {
    for (const Vector3& position : Positions)
        points.push_back(UseWorldSpace ? position : GetTransform()->TransformPoint(position));
    // Closes A, B, C into A, B, C, A; two points would only retrace their one segment.
    if (Loop && points.size() > 2) points.push_back(points.front());
}

void LineRenderer::Describe(TypeBuilder<LineRenderer>& type) {
    type.Base<RibbonRenderer>()
        .Field("Positions", &LineRenderer::Positions)
        .Field("UseWorldSpace", &LineRenderer::UseWorldSpace)
        .Field("Loop", &LineRenderer::Loop);
}

}  // namespace Tavo::inline Engine
