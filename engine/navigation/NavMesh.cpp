/*
 * Flattens build sources to world-space triangles, has them baked and keeps the one list of added
 * data that the surface queries search. A query asks each data in turn, newest first, and returns
 * the first answer it gets. Data without a baked mesh, because it was never baked or its bake
 * found nothing to walk on, counts as having no surface. A bake only replaces a data's `Baked`
 * pointer, so data may be added before it is baked.
 */
#include "engine/navigation/NavMesh.h"

#include "engine/navigation/backend/BakedNavMesh.h"
#include "engine/scene/frame/Tasks.h"

namespace Tavo::inline Engine::NavMesh {
namespace {

/// The newest first.
List<Shared<NavMeshData>> added;

/// Three world corners for each triangle.
std::vector<Vector3> TrianglesOf(const List<NavMeshBuildSource>& sources) {
    std::vector<Vector3> corners;
    const auto add = [&](const Geometry& geometry, const Matrix4x4& transform) {
        const std::size_t first = corners.size();
        for (const std::uint32_t index : geometry.Indices)
            corners.push_back(transform.MultiplyPoint3x4(geometry.Vertices[index].Position));
        // Mirroring turns triangles inside out, and the bake tells floor from ceiling by winding.
        // Reversing the whole run mends that and keeps the corners in threes: a b c d e f becomes
        // f e d c b a.
        if (transform.IsMirroring()) std::reverse(corners.begin() + static_cast<std::ptrdiff_t>(first), corners.end());
    };
    for (const NavMeshBuildSource& source : sources) {
        if (source.Mesh) add(source.Mesh->GetGeometry(), source.Transform);
        if (source.Terrain) add(source.Terrain->ToGeometry(), source.Transform);
    }
    return corners;
}

}  // namespace

NavMeshDataInstance AddData(Shared<NavMeshData> data) {
    // The queries dereference every entry unchecked, so null must never enter the list.
    if (!data) ThrowNullReference();
    added.Insert(0, data);
    return {std::move(data)};
}

void RemoveData(const Shared<NavMeshData>& data) { added.Remove(data); }

NavMeshBuildSettings GetSettingsByIndex(int index) {
    static const List<NavMeshBuildSettings> agentTypes{NavMeshBuildSettings{}};
    return agentTypes[index];
}

void Bake(NavMeshData& data, const NavMeshBuildSettings& settings, const List<NavMeshBuildSource>& sources,
          Bounds box) {
    data.Baked = BakedNavMesh::Build(TrianglesOf(sources), settings, box);
}

Shared<NavMeshBakeOperation> BakeAsync(Shared<NavMeshData> data, const NavMeshBuildSettings& settings,
                                       const List<NavMeshBuildSource>& sources, Bounds box) {
    auto operation = MakeShared<NavMeshBakeOperation>();
    // A slot held by both lambdas: the worker fills it and the completion reads it, so the worker
    // never touches `data`.
    const auto baked = std::make_shared<std::shared_ptr<BakedNavMesh>>();
    // The corners are gathered here, before the task starts, so later changes to the sources do
    // not reach it.
    Tasks::Run([=, corners = TrianglesOf(sources)] { *baked = BakedNavMesh::Build(corners, settings, box); },
               [=](const std::exception_ptr& error) {
                   // Set before the rethrow, so a failed bake is done as well; the data then keeps
                   // its earlier content.
                   operation->IsDone = true;
                   if (error) std::rethrow_exception(error);
                   data->Baked = *baked;
               });
    return operation;
}

NavMeshTriangulation CalculateTriangulation() {
    NavMeshTriangulation triangulation;
    for (const auto& data : added)
        if (data->Baked) data->Baked->AppendTo(triangulation);
    return triangulation;
}

std::optional<Vector3> SamplePosition(Vector3 position, float reach) {
    // The newest data with a point in reach wins, even if an older one has a nearer point.
    for (const auto& data : added)
        if (const auto nearest = data->Baked ? data->Baked->Nearest(position, reach) : std::nullopt) return nearest;
    return std::nullopt;
}

List<Vector3> CalculatePath(Vector3 start, Vector3 end) {
    // A path that stops short of the end is not empty, so it too keeps older data from being
    // asked.
    for (const auto& data : added)
        if (auto path = data->Baked ? data->Baked->FindPath(start, end) : List<Vector3>(); !path.IsEmpty()) return path;
    return {};
}

}  // namespace Tavo::inline Engine::NavMesh

namespace Tavo::inline Engine {

void NavMeshDataInstance::Remove() {
    if (Data) NavMesh::RemoveData(Data);
}

}  // namespace Tavo::inline Engine
