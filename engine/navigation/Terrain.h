#pragma once

#include "engine/assets/Asset.h"
#include "engine/render/mesh/Mesh.h"
#include "engine/scene/SceneObject.h"

namespace Tavo::inline Engine {

/// A height field whose corner lies at the origin.
class TerrainData : public Asset {
public:
    /// Its width, the height of a sample of 1, and its depth.
    Vector3 Size{100, 10, 100};
    /// Rows along z of samples along x: at least two rows, all as long.
    List<List<float>> Heights;

    /// Throws ArgumentError for rows of different lengths.
    Geometry ToGeometry() const;

    static void Describe(TypeBuilder<TerrainData>& type);
};

/// Places a height field at its object's position. It hands its surface to the object's MeshFilter, if there is one.
class Terrain : public Component {
public:
    Shared<TerrainData> Data;

    void OnEnabled() override;
    static void Describe(TypeBuilder<Terrain>& type);
};

}  // namespace Tavo::inline Engine
