/*
 * Keeps a mesh as one array of vertices and one of indices, and serves them as lists for each
 * attribute and each sub-mesh. Getters copy one member out of the vertices through Gather, and
 * setters write it back through Scatter. Changes to vertices or triangles end in MarkEdited, which
 * drops the cached bounds and raises the version. Set the vertices first, because the other lists
 * and the indices are checked against their number.
 */
#include "engine/render/mesh/Mesh.h"

#include "engine/reflect/TypeBuilder.h"

namespace Tavo::inline Engine {

namespace {

// One count for all meshes, raised by MarkEdited for those on which Watch was called.
unsigned watchedEdits = 0;

// An empty list passes. Callers run this before they store anything, so a throw leaves the mesh as
// it was.
void CheckIndices(std::span<const std::uint32_t> indices, std::size_t vertexCount) {
    if (indices.size() % 3 != 0) throw ArgumentError("Triangles take three indices each.");
    for (const std::uint32_t index : indices)
        if (index >= vertexCount) throw OutOfRangeError("A triangle refers to a vertex that the mesh lacks.");
}

}  // namespace

const Shared<Mesh>& Mesh::Quad() {
    // Built at the first call and then shared by all callers.
    static const auto quad = [] {
        Geometry geometry;
        geometry.AddQuad({-0.5f, -0.5f, 1, 1}, {0, 0, 1, 1});
        return MakeShared<Mesh>(geometry);
    }();
    return quad;
}

template <class T>
List<T> Mesh::Gather(T Vertex::*field) const {
    List<T> values;
    values.Reserve(VertexCount());
    for (const Vertex& vertex : _geometry.Vertices) values.Add(vertex.*field);
    return values;
}

template <class T>
void Mesh::Scatter(T Vertex::*field, const List<T>& values) {
    // The check comes before the first write, so a list of the wrong length changes nothing.
    if (values.Count() != VertexCount()) throw ArgumentError("The list does not have one item for each vertex.");
    for (int i = 0; i < VertexCount(); ++i) _geometry.Vertices[i].*field = values[i];
    MarkEdited();
}

void Mesh::SetGeometry(const Geometry& geometry) {
    CheckIndices(geometry.Indices, geometry.Vertices.size());
    _geometry = geometry;
    // Leaves a single sub-mesh that ends at the last index, whatever sub-meshes there were before.
    _subMeshEnds.Resize(1);
    _subMeshEnds[0] = static_cast<int>(geometry.Indices.size());
    MarkEdited();
}

void Mesh::SetVertexData(std::span<const Vertex> vertices) {
    ResizeVertices(vertices.size());
    std::ranges::copy(vertices, _geometry.Vertices.begin());
    MarkEdited();
}

List<Vector3> Mesh::Vertices() const { return Gather(&Vertex::Position); }

void Mesh::SetVertices(const List<Vector3>& positions) {
    // Resizing first makes the length check in Scatter hold.
    ResizeVertices(positions.size());
    Scatter(&Vertex::Position, positions);
}

List<Vector3> Mesh::Normals() const { return Gather(&Vertex::Normal); }
void Mesh::SetNormals(const List<Vector3>& normals) { Scatter(&Vertex::Normal, normals); }
List<Color32> Mesh::Colors() const { return Gather(&Vertex::Color); }
void Mesh::SetColors(const List<Color32>& colors) { Scatter(&Vertex::Color, colors); }
List<Vector2> Mesh::Uv() const { return Gather(&Vertex::Uv); }
void Mesh::SetUv(const List<Vector2>& uv) { Scatter(&Vertex::Uv, uv); }

void Mesh::RecalculateNormals() {
    _geometry.RecalculateNormals();
    MarkEdited();
}

std::span<const std::uint32_t> Mesh::Indices(int subMesh) const {
    // An entry of _subMeshEnds is the end of one sub-mesh and the start of the next. With ends {6,
    // 15}, sub-mesh 1 takes the first 15 indices and skips 6, which leaves 9.
    return std::span(_geometry.Indices)
        .first(_subMeshEnds[subMesh])
        .subspan(subMesh == 0 ? 0 : _subMeshEnds[subMesh - 1]);
}

List<int> Mesh::Triangles() const { return {_geometry.Indices.begin(), _geometry.Indices.end()}; }

void Mesh::SetTriangles(const List<int>& triangles, int subMesh) {
    // A negative index turns into a huge unsigned one here, so CheckIndices rejects it.
    const std::vector<std::uint32_t> indices(triangles.begin(), triangles.end());
    CheckIndices(indices, _geometry.Vertices.size());
    // The new sub-mesh starts out empty at the end of the indices, so oldCount is 0 and nothing is
    // erased.
    if (subMesh == SubMeshCount()) _subMeshEnds.Add(_subMeshEnds.Back());
    const auto oldCount = static_cast<int>(Indices(subMesh).size());
    auto& all = _geometry.Indices;
    const auto end = all.begin() + _subMeshEnds[subMesh];
    all.insert(all.erase(end - oldCount, end), indices.begin(), indices.end());
    // Starts at the sub-mesh itself, whose own end moves too. Putting 3 indices in place of the 6
    // of sub-mesh 0 turns ends {6, 15} into {3, 12}.
    for (int later = subMesh; later < SubMeshCount(); ++later) _subMeshEnds[later] += triangles.Count() - oldCount;
    MarkEdited();
}

const Bounds& Mesh::Bounds() const {
    // Measured at the first request after an edit and kept until MarkEdited clears it.
    if (!_bounds) _bounds = _geometry.MeasureBounds();
    return *_bounds;
}

List<List<int>> Mesh::SubMeshes() const {
    List<List<int>> subMeshes;
    for (int index = 0; index < SubMeshCount(); ++index) subMeshes.Add({Indices(index).begin(), Indices(index).end()});
    return subMeshes;
}

void Mesh::SetSubMeshes(const List<List<int>>& subMeshes) {
    // Going up from 0 means that a list beyond the present sub-meshes is one past the last, which
    // SetTriangles takes as a new one.
    for (int index = 0; index < subMeshes.Count(); ++index) SetTriangles(subMeshes[index], index);
}

void Mesh::ResizeVertices(std::size_t count) {
    // Growing cannot invalidate an index, so the triangles are checked just when vertices go away.
    if (count < _geometry.Vertices.size()) CheckIndices(_geometry.Indices, count);
    _geometry.Vertices.resize(count);
}

void Mesh::MarkEdited() {
    _bounds.reset();
    ++_version;
    if (_isWatched) ++watchedEdits;
}

unsigned Mesh::WatchedEdits() { return watchedEdits; }

void BoneWeight::Describe(TypeBuilder<BoneWeight>& type) {
    type.Field("Bone", &BoneWeight::Bone).Field("Weight", &BoneWeight::Weight);
}

void BlendShape::Describe(TypeBuilder<BlendShape>& type) {
    type.Field("Name", &BlendShape::Name).Field("Offsets", &BlendShape::Offsets);
}

void Mesh::Describe(TypeBuilder<Mesh>& type) {
    // Vertices stands before Normals, Colors, Uv and SubMeshes, whose setters rely on the vertex
    // count that it sets.
    type.Base<Asset>()
        .StoredProperty("Vertices", &Mesh::Vertices, &Mesh::SetVertices)
        .StoredProperty("Normals", &Mesh::Normals, &Mesh::SetNormals)
        .StoredProperty("Colors", &Mesh::Colors, &Mesh::SetColors)
        .StoredProperty("Uv", &Mesh::Uv, &Mesh::SetUv)
        .StoredProperty("SubMeshes", &Mesh::SubMeshes, &Mesh::SetSubMeshes)
        .Field("BlendShapes", &Mesh::BlendShapes)
        .Field("BoneWeights", &Mesh::BoneWeights)
        .Field("BindPoses", &Mesh::BindPoses);
}

}  // namespace Tavo::inline Engine
