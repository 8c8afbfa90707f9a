#pragma once

#include "engine/render/mesh/Mesh.h"
#include "engine/render/renderers/Renderer.h"

namespace Tavo::inline Engine {

/// Whether a ribbon turns towards the camera, or lies across its object's z axis.
enum class LineAlignment { View, TransformZ };
TAVO_ENUM(LineAlignment, View, TransformZ)

/// The base of lines and trails: a strip through points, whose width and colour change along its length. The
/// texture's u runs from 0 at the start to 1 at the end.
class RibbonRenderer : public Renderer {
public:
    float StartWidth = 1;  ///< In world units.
    float EndWidth = 1;
    Color StartColor = Color::White();
    Color EndColor = Color::White();
    LineAlignment Alignment = LineAlignment::View;

    Engine::Bounds Bounds() final;
    void Submit(DrawList& list) final;
    static void Describe(TypeBuilder<RibbonRenderer>& type);

protected:
    /// Appends the world points from start to end.
    virtual void GatherPoints(std::vector<Vector3>& points) const = 0;

private:
    std::string_view DefaultShader() const final { return "Sprite"; }
    void RefreshPoints();

    std::vector<Vector3> _points;
    Geometry _geometry;
    Shared<Mesh> _mesh;
};

}  // namespace Tavo::inline Engine
