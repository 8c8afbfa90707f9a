#pragma once

#include "engine/render/renderers/RibbonRenderer.h"

namespace Tavo::inline Engine {

/// A ribbon from its object back along the way that it came.
class TrailRenderer : public RibbonRenderer {
public:
    float Time = 5;  ///< Seconds of game time for which a point stays.
    float MinVertexDistance = 0.1f;
    bool Emitting = true;

    int PositionCount() const { return static_cast<int>(_marks.size()); }
    void Clear() { _marks.clear(); }

    void OnEnabled() override;
    void OnDisabled() override;
    static void Describe(TypeBuilder<TrailRenderer>& type);

private:
    struct Mark {
        Vector3 Position;
        double LeftAt = 0;
    };

    void Advance();
    void GatherPoints(std::vector<Vector3>& points) const override;

    std::vector<Mark> _marks;  ///< Oldest first.
};

}  // namespace Tavo::inline Engine
