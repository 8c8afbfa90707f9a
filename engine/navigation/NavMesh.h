#pragma once

#include <memory>
#include <optional>

#include "engine/base/maths/Bounds.h"
#include "engine/navigation/Terrain.h"

namespace Tavo::inline Engine {

class BakedNavMesh;

/// The agent that a navigation mesh is made for.
struct NavMeshBuildSettings {
    float AgentRadius = 0.5f;
    float AgentHeight = 2;
    /// The highest step.
    float AgentClimb = 0.75f;
    /// The steepest slope, in degrees.
    float AgentSlope = 45;
};

/// A mesh or a height field, and where it lies.
struct NavMeshBuildSource {
    Shared<Engine::Mesh> Mesh;
    Shared<TerrainData> Terrain;
    Matrix4x4 Transform = Matrix4x4::Identity();
};

struct NavMeshTriangulation {
    List<Vector3> Vertices;
    /// Three for each triangle.
    List<int> Indices;
    /// One for each triangle; 0 is walkable ground, the only kind there is.
    List<int> Areas;
};

/// Holds the result of a bake. It is empty until then.
class NavMeshData : public Object {
public:
    std::shared_ptr<BakedNavMesh> Baked;
};

struct NavMeshBakeOperation {
    bool IsDone = false;
};

/// A data as it has been added to the walkable surface.
struct NavMeshDataInstance {
    Shared<NavMeshData> Data;

    /// Takes its data off the surface; nothing happens when it is no longer on it.
    void Remove();
};

/// The walkable surface: all the data that has been added. A path stays within one data, the newest that fits.
namespace NavMesh {

NavMeshDataInstance AddData(Shared<NavMeshData> data);
void RemoveData(const Shared<NavMeshData>& data);

/// The agent types that meshes are made for. There is one, the default agent, at index 0.
NavMeshBuildSettings GetSettingsByIndex(int index);

/// Replaces the data's content by what can be walked on of the sources, within `box`. A large area gets coarser cells.
void Bake(NavMeshData& data, const NavMeshBuildSettings& settings, const List<NavMeshBuildSource>& sources, Bounds box);
/// The same on another thread, from the sources as they are now. The data changes at the start of a later frame.
Shared<NavMeshBakeOperation> BakeAsync(Shared<NavMeshData> data, const NavMeshBuildSettings& settings,
                                       const List<NavMeshBuildSource>& sources, Bounds box);

NavMeshTriangulation CalculateTriangulation();

/// The nearest point of the surface that is at most `reach` away along each axis.
std::optional<Vector3> SamplePosition(Vector3 position, float reach);

/// The corners of the shortest way, from the start on. Where the end cannot be reached it leads as near as it can.
/// Empty when the start is not on the surface.
List<Vector3> CalculatePath(Vector3 start, Vector3 end);

}  // namespace NavMesh

}  // namespace Tavo::inline Engine
