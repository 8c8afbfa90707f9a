/*
 * Turns a grid of height samples into a triangle mesh, which serves both for drawing through a
 * MeshFilter and as a source for navigation bakes.
 */
#include "engine/navigation/Terrain.h"

#include "engine/render/renderers/MeshFilter.h"

namespace Tavo::inline Engine {

Geometry TerrainData::ToGeometry() const {
    Geometry geometry;
    const int rows = Heights.Count();
    const int columns = rows > 0 ? Heights[0].Count() : 0;
    // Less than two samples either way encloses no cell, and would make the divisors below zero.
    if (rows < 2 || columns < 2) return geometry;

    for (int z = 0; z < rows; ++z) {
        if (Heights[z].Count() != columns) throw ArgumentError("A terrain's rows must be equally long.");
        for (int x = 0; x < columns; ++x) {
            const Vector2 uv(static_cast<float>(x) / (columns - 1), static_cast<float>(z) / (rows - 1));
            geometry.Vertices.push_back({.Position = Vector3::Scale({uv.X, Heights[z][x], uv.Y}, Size), .Uv = uv});
            // Each sample closes the cell behind it, whose other three corners are already in the
            // list; the first row and column have none.
            if (x == 0 || z == 0) continue;
            const int here = z * columns + x;
            // With 3 columns, sample 4 gives 4 1 0 and 4 0 3. This winding faces up, which the
            // bake needs to see it as ground.
            for (const int corner : {here, here - columns, here - columns - 1, here, here - columns - 1, here - 1})
                geometry.Indices.push_back(corner);
        }
    }
    return geometry;
}

void TerrainData::Describe(TypeBuilder<TerrainData>& type) {
    type.Base<Asset>().Field("Size", &TerrainData::Size).Field("Heights", &TerrainData::Heights);
}

void Terrain::OnEnabled() {
    const auto filter = GetComponent<MeshFilter>();
    if (!filter || !Data) return;
    // The mesh is a snapshot: changed heights show only after the component is enabled again.
    filter->SetMesh(MakeShared<Mesh>(Data->ToGeometry()));
    filter->Mesh()->RecalculateNormals();
}

void Terrain::Describe(TypeBuilder<Terrain>& type) { type.Base<Component>().Field("Data", &Terrain::Data); }

}  // namespace Tavo::inline Engine
