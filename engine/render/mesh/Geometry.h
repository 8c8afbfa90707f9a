#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/base/maths/Bounds.h"
#include "engine/base/maths/Color32.h"
#include "engine/base/maths/Rect.h"

namespace Tavo::inline Engine {

/// The vertex layout of every mesh.
struct Vertex {
    Vector3 Position;
    Color32 Color = Color32::White();
    Vector2 Uv = {};
    Vector3 Normal = Vector3::Back();
};

/// Indexed triangles. A triangle faces the side from which its corners run clockwise.
struct Geometry {
    std::vector<Vertex> Vertices;
    std::vector<std::uint32_t> Indices;

    /// Keeps the memory, so refilling it every frame allocates nothing.
    void Clear();
    /// A convex polygon, as a fan about its first corner.
    void AddPolygon(std::span<const Vertex> corners);
    /// A rectangle in the xy plane that faces -z.
    void AddQuad(const Rect& area, const Rect& uv, Color32 color = Color32::White());
    /// A transformed copy of other vertices and triangles. A mirroring leaves them facing outward.
    void Append(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices, const Matrix4x4& transform);

    Bounds MeasureBounds() const;
    /// Gives each vertex the area-weighted mean normal of the triangles that use it.
    void RecalculateNormals();
};

}  // namespace Tavo::inline Engine
