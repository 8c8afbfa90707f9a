/*
 * Records where the object has been and feeds those marks to the ribbon code as points. While
 * enabled, the trail is in the active list, whose frame step runs Advance to drop old marks and
 * leave new ones; GatherPoints reads them when the ribbon is measured or drawn.
 */
#include "engine/render/renderers/TrailRenderer.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/ActiveList.h"
#include "engine/scene/Transform.h"
#include "engine/scene/frame/Time.h"

namespace Tavo::inline Engine {

void TrailRenderer::OnEnabled() {
    Renderer::OnEnabled();
    ActiveList<TrailRenderer>::Add(this);
    ActiveList<TrailRenderer>::StepEachFrame(&TrailRenderer::Advance);
}

void TrailRenderer::OnDisabled() {
    ActiveList<TrailRenderer>::Remove(this);
    Renderer::OnDisabled();
}

void TrailRenderer::Advance() {
    const double now = Engine::Time::Elapsed();
    // Marks expire even when Emitting is off, so a stopped trail shrinks away from its old end.
    std::erase_if(_marks, [&](const Mark& mark) { return now - mark.LeftAt > Time; });
    const Vector3 position = GetTransform()->Position();
    if (Emitting && (_marks.empty() || Vector3::Distance(_marks.back().Position, position) > MinVertexDistance))
        _marks.push_back({position, now});
}

void TrailRenderer::GatherPoints(std::vector<Vector3>& points) const {
    // The live position closes the gap between the newest mark and the object. If the two
    // coincide, RefreshPoints merges them.
    if (Emitting && !_marks.empty()) points.push_back(GetTransform()->Position());
    for (auto mark = _marks.rbegin(); mark != _marks.rend(); ++mark) points.push_back(mark->Position);
}

void TrailRenderer::Describe(TypeBuilder<TrailRenderer>& type) {
    type.Base<RibbonRenderer>()
        .Field("Time", &TrailRenderer::Time)
        .Field("MinVertexDistance", &TrailRenderer::MinVertexDistance)
        .Field("Emitting", &TrailRenderer::Emitting);
}

}  // namespace Tavo::inline Engine
