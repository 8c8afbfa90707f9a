#pragma once

#include <span>

#include <recastnavigation/DetourNavMeshQuery.h>

#include "engine/navigation/NavMesh.h"

namespace Tavo::inline Engine {

/// One bake by Recast, and Detour's queries on it.
class BakedNavMesh {
public:
    /// From three corners for each triangle; null when nothing can be walked on. Any thread may call this.
    static std::shared_ptr<BakedNavMesh> Build(std::span<const Vector3> corners, const NavMeshBuildSettings& settings,
                                               Bounds box);

    void AppendTo(NavMeshTriangulation& triangulation) const;
    std::optional<Vector3> Nearest(Vector3 position, float reach) const;
    List<Vector3> FindPath(Vector3 start, Vector3 end) const;

private:
    /// 0 when there is none; otherwise `position` is moved onto it.
    dtPolyRef NearestPolygon(Vector3& position, float reach) const;

    dtNavMesh _mesh;
    dtNavMeshQuery _query;
    dtQueryFilter _filter;
    NavMeshTriangulation _triangulation;
};

}  // namespace Tavo::inline Engine
