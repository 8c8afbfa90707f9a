#pragma once

#include "engine/render/renderers/RibbonRenderer.h"

namespace Tavo::inline Engine {

/// A ribbon through a list of points.
class LineRenderer : public RibbonRenderer {
public:
    List<Vector3> Positions;
    bool UseWorldSpace = true;  ///< Otherwise the points are in the object's space.
    bool Loop = false;

    static void Describe(TypeBuilder<LineRenderer>& type);

private:
    void GatherPoints(std::vector<Vector3>& points) const override;
};

}  // namespace Tavo::inline Engine
