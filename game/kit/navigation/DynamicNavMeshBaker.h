#pragma once

#include "engine/base/maths/Bounds.h"
#include "engine/navigation/NavMesh.h"
#include "game/core/entity/EntityBase.h"

namespace Tavo::inline Engine {
class MeshFilter;
class Terrain;
}  // namespace Tavo::inline Engine

namespace Tavo::Game {

/// Lends its meshes and terrains to the navigation mesh that is baked while the game runs, for as long as it is
/// enabled. Every baker feeds the one shared bake, and a source listed by two bakers counts twice.
///
/// The bake replaces the walkable surface of the previous one once it is done; until then the old surface stays.
class DynamicNavMeshBaker : public EntityBase {
public:
    List<Ref<Engine::MeshFilter>> MeshFilters;
    List<Ref<Engine::Terrain>> Terrains;

    static inline List<Ref<Engine::MeshFilter>> BakeMeshes;
    static inline List<Ref<Engine::Terrain>> BakeTerrains;
    static inline Ref<Transform> BakeCenter;  ///< The origin without one.
    static inline Vector3 Size{1000, 100, 1000};
    static inline Shared<Engine::NavMeshData> NavMeshData;
    static inline Engine::NavMeshDataInstance NavMeshDataInstance;
    static inline Shared<NavMeshBakeOperation> AsyncBakeOperation;
    static inline List<NavMeshBuildSource> NavMeshBakeSources;
    static inline Engine::NavMeshTriangulation NavMeshTriangulation;
    /// The corners of the baked triangles, three to a triangle.
    static inline List<Vector3> Points;
    static inline bool IsBaking = false;

    static int PointCount() { return NavMeshTriangulation.Indices.Count(); }

    void OnEnabled() override;
    void OnDisabled() override;

    /// Bakes what the enabled bakers lend, within the box round `BakeCenter`, and calls `onDone` once the surface can
    /// be walked. In the background, the bake reads the sources as they are at the call, and ends in a later frame.
    /// A call while a bake is running is refused.
    static void Bake(bool async, Action onDone = {});
    static void Collect(List<NavMeshBuildSource>& sources);
    /// Snapped to a thousandth of `Size`, so that a centre that wanders a little keeps the same cells.
    static Bounds QuantizedBounds();
    static Vector3 Quantize(Vector3 value, Vector3 quant);
    static void OnBakeDone();

    /// Clamped to the corners there are. Throws when nothing is baked.
    static Vector3 GetPointByIndex(int index);
    /// A point of the triangle whose corners start at that index.
    static Vector3 GetRandPosByTriangleIndex(int index);
    /// A point of a triangle of the baked mesh, each triangle as likely as another. Throws when nothing is baked.
    static Vector3 GetRandomPos();
    /// A point of the triangle spanned by three neighbours among the `findCount` corners nearest `position`, which
    /// need not be a triangle of the mesh. Throws for a `findCount` below three, and may for one above the corner
    /// count.
    static Vector3 GetNearRandomPos(Vector3 position, int findCount);

    static void Describe(TypeBuilder<DynamicNavMeshBaker>& type);
};

}  // namespace Tavo::Game
