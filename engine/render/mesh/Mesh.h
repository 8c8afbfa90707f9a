#pragma once

#include <optional>
#include <string>

#include "engine/assets/Asset.h"
#include "engine/base/containers/List.h"
#include "engine/base/maths/Matrix4x4.h"
#include "engine/base/object/Shared.h"
#include "engine/render/mesh/Geometry.h"

namespace Tavo::inline Engine {

/// How much one bone moves a vertex.
struct BoneWeight {
    int Bone = 0;
    float Weight = 1;

    static void Describe(TypeBuilder<BoneWeight>& type);
};

/// How far each vertex moves at a weight of 100.
struct BlendShape {
    std::string Name;
    List<Vector3> Offsets;

    static void Describe(TypeBuilder<BlendShape>& type);
};

/// Editable triangles, in one or more sub-meshes that each take a material. Edits show at the next drawing.
///
/// The getters give copies. A list of the wrong length or an index beyond the vertices throws ArgumentError.
class Mesh : public Asset {
public:
    List<BlendShape> BlendShapes;
    List<List<BoneWeight>> BoneWeights;  ///< For each vertex; its weights add up to 1.
    List<Matrix4x4> BindPoses;           ///< For each bone, from the mesh's space to the bone's at rest.

    Mesh() = default;
    explicit Mesh(const Geometry& geometry) { SetGeometry(geometry); }
    /// A unit square in the xy plane that faces -z.
    static const Shared<Mesh>& Quad();

    const Geometry& GetGeometry() const { return _geometry; }
    /// Replaces all vertices and triangles, as one sub-mesh, reusing the memory.
    void SetGeometry(const Geometry& geometry);
    /// Replaces the vertices and keeps the triangles.
    void SetVertexData(std::span<const Vertex> vertices);

    int VertexCount() const { return static_cast<int>(_geometry.Vertices.size()); }
    List<Vector3> Vertices() const;
    /// Sets the number of vertices, too.
    void SetVertices(const List<Vector3>& positions);
    List<Vector3> Normals() const;
    void SetNormals(const List<Vector3>& normals);
    List<Color32> Colors() const;
    void SetColors(const List<Color32>& colors);
    List<Vector2> Uv() const;
    void SetUv(const List<Vector2>& uv);
    void RecalculateNormals();

    int SubMeshCount() const { return _subMeshEnds.Count(); }
    std::span<const std::uint32_t> Indices(int subMesh) const;
    /// Three vertex indices for each triangle, of all sub-meshes.
    List<int> Triangles() const;
    /// One past the last sub-mesh adds a new one.
    void SetTriangles(const List<int>& triangles, int subMesh = 0);

    /// Always up to date.
    const Engine::Bounds& Bounds() const;
    /// Rises with every edit.
    unsigned Version() const { return _version; }
    /// Has edits of this mesh count in `WatchedEdits`; for those who keep what they worked out from it.
    void Watch() const { _isWatched = true; }
    /// Rises with every edit of a watched mesh, so that watchers need look at their meshes only when it has.
    static unsigned WatchedEdits();

    static void Describe(TypeBuilder<Mesh>& type);

private:
    template <class T>
    List<T> Gather(T Vertex::*field) const;
    template <class T>
    void Scatter(T Vertex::*field, const List<T>& values);
    List<List<int>> SubMeshes() const;
    void SetSubMeshes(const List<List<int>>& subMeshes);
    void ResizeVertices(std::size_t count);
    void MarkEdited();

    Geometry _geometry;
    List<int> _subMeshEnds = {0};
    mutable std::optional<Engine::Bounds> _bounds;
    unsigned _version = 1;
    mutable bool _isWatched = false;
};

}  // namespace Tavo::inline Engine
