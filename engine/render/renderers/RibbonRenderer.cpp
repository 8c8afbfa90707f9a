/*
 * Turns a list of world points into a textured strip of triangles. Bounds and Submit each gather
 * the points anew through RefreshPoints, so neither relies on the other having run. Submit then
 * rebuilds the geometry and hands it to one mesh that is kept between draws.
 */
#include "engine/render/renderers/RibbonRenderer.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Transform.h"

namespace Tavo::inline Engine {

Bounds RibbonRenderer::Bounds() {
    RefreshPoints();
    if (_points.empty()) return EmptyBounds();
    Engine::Bounds bounds(_points.front(), Vector3::Zero());
    for (const Vector3& point : _points) bounds.Encapsulate(point);
    // The larger magnitude counts, so a negative width still enlarges the box.
    bounds.Expand(std::max(std::abs(StartWidth), std::abs(EndWidth)));
    return bounds;
}

void RibbonRenderer::Submit(DrawList& list) {
    RefreshPoints();
    if (_points.size() < 2) return;
    const std::size_t last = _points.size() - 1;
    float length = 0;
    for (std::size_t i = 0; i < last; ++i) length += Vector3::Distance(_points[i], _points[i + 1]);

    // A loop has at least four points, the last repeating the first. Both ends then look across
    // the seam, to indices last - 1 and 1, and so get the same direction.
    const bool isClosed = last > 2 && _points.front() == _points.back();
    _geometry.Clear();
    float travelled = 0;
    for (std::size_t i = 0; i <= last; ++i) {
        const Vector3& point = _points[i];
        const Vector3 in = point - _points[i > 0 ? i - 1 : isClosed ? last - 1 : 0];
        const Vector3 out = _points[i < last ? i + 1 : isClosed ? 1 : last] - point;
        const Vector3 along = (in.Normalized() + out.Normalized()).Normalized();
        const Vector3 facing =
            Alignment == LineAlignment::View ? (list.ViewPosition() - point).Normalized() : -GetTransform()->Forward();
        // A corner is widened so that the strip keeps its width through it, up to a limit for hairpins.
        const float mitre = 1 / std::max(Vector3::Dot(along, (i < last ? out : in).Normalized()), 0.5f);
        // Points at distances 0, 1 and 4 get the shares 0, 0.25 and 1, so uneven spacing does not
        // distort the gradient.
        const float share = travelled / length;
        // Half the width goes to each side. A right-angled turn multiplies it by about 1.41, and
        // from 120 degrees on the factor stays at 2.
        const Vector3 side =
            Vector3::Cross(along, facing).Normalized() * (Mathf::Lerp(StartWidth, EndWidth, share) * mitre / 2);
        const Color32 color(Color::Lerp(StartColor, EndColor, share));
        const auto first = static_cast<std::uint32_t>(_geometry.Vertices.size());
        _geometry.Vertices.push_back({point - side, color, {share, 0}, facing});
        _geometry.Vertices.push_back({point + side, color, {share, 1}, facing});
        // Two triangles join this pair of vertices to the next pair, so the last point adds none.
        if (i < last)
            _geometry.Indices.insert(_geometry.Indices.end(),
                                     {first, first + 1, first + 3, first, first + 3, first + 2});
        travelled += out.Magnitude();
    }
    if (!_mesh) _mesh = MakeShared<Mesh>();
    _mesh->SetGeometry(_geometry);
    const DrawInstance instance;
    SubmitMesh(list, *_mesh, {&instance, 1}, _points[last / 2]);
}

// GatherPoints appends, so the list is cleared first. Dropping neighbours that nearly coincide
// gives each segment a direction and keeps Submit from dividing by a zero length.
void RibbonRenderer::RefreshPoints() {
    _points.clear();
    GatherPoints(_points);
    _points.erase(std::unique(_points.begin(), _points.end(), Vector3::Approximately), _points.end());
}

void RibbonRenderer::Describe(TypeBuilder<RibbonRenderer>& type) {
    type.Base<Renderer>()
        .Field("StartWidth", &RibbonRenderer::StartWidth)
        .Field("EndWidth", &RibbonRenderer::EndWidth)
        .Field("StartColor", &RibbonRenderer::StartColor)
        .Field("EndColor", &RibbonRenderer::EndColor)
        .Field("Alignment", &RibbonRenderer::Alignment);
}

}  // namespace Tavo::inline Engine
