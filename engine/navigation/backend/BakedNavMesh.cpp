/*
 * Builds a Detour navigation mesh from world-space triangles with Recast and answers nearest-point
 * and path queries on it. `Build` runs the stages in a fixed order, each fed by the one before:
 * voxel grid, walkable regions, contours, polygons, height detail, Detour data. Having nothing to
 * walk on gives a null result, whereas a failing stage throws. Queries first snap their points to
 * a polygon, since Detour searches from polygon to polygon.
 */
#include "engine/navigation/backend/BakedNavMesh.h"

#include <numeric>

#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

#include "engine/base/Numeric.h"

namespace Tavo::inline Engine {
namespace {

constexpr float MaxCellsAcross = 1024;
constexpr float MaxCellsHigh = 4096;
constexpr int MaxPathLength = 512;
// Bounds the work of one search; when the nodes run out, Detour gives the way to the best polygon
// found so far.
constexpr int MaxSearchNodes = 8192;
/// How far from the surface a path's start and its end may lie.
constexpr float StartReach = 2;
constexpr float EndReach = 1000;

// Ties a Recast object to its own free function, so that a throw from `Require` midway still
// releases the earlier stages.
template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

void Require(bool succeeded) {
    if (!succeeded) throw InvalidOperationError("The navigation mesh could not be built.");
}

/// Nothing when no source lies within the box.
std::optional<rcConfig> Configure(std::span<const Vector3> corners, const NavMeshBuildSettings& agent, Bounds box) {
    // The sum is infinite or not a number as soon as one measure is, so one test covers all three.
    // Such values could not be turned into cell counts below.
    if (!std::isfinite(agent.AgentRadius + agent.AgentHeight + agent.AgentClimb))
        throw ArgumentError("An agent's measures must be finite.");
    if (corners.empty()) return std::nullopt;
    Bounds used(corners[0], {});
    for (const Vector3& corner : corners) {
        if (!std::isfinite(corner.SqrMagnitude()))
            throw ArgumentError("A navigation source has a corner that is not a number.");
        used.Encapsulate(corner);
    }
    // A level floor has no height of its own and would fail the size test below without this
    // margin.
    used.Expand(1);
    const Vector3 min = Vector3::Max(used.Min(), box.Min());
    const Vector3 max = Vector3::Min(used.Max(), box.Max());
    const Vector3 size = max - min;
    // Written as a negation so that a box with a value that is not a number is turned down as
    // well.
    if (!(size.X > 0 && size.Y > 0 && size.Z > 0)) return std::nullopt;

    rcConfig config{};
    // Three cells to the agent's radius, until that would exceed the cell limit. The default
    // radius gives cells of about 0.17 up to some 170 units across; at 512 units they grow to 0.5.
    config.cs = std::max({agent.AgentRadius / 3, size.X / MaxCellsAcross, size.Z / MaxCellsAcross});
    config.ch = std::max(0.05f, size.Y / MaxCellsHigh);
    config.walkableSlopeAngle = agent.AgentSlope;
    // Height and radius round up and the climb rounds down, so rounding never lets an agent
    // through where it does not fit. With cells 0.3 high, a height of 2 takes 7 cells and a climb
    // of 0.75 takes 2.
    config.walkableHeight = CeilTo(agent.AgentHeight / config.ch);
    config.walkableClimb = FloorTo(agent.AgentClimb / config.ch);
    config.walkableRadius = CeilTo(agent.AgentRadius / config.cs);
    config.maxSimplificationError = 1.3f;
    // Both areas count cells, so their size in the world grows with the cell size. Isolated
    // patches below the first are dropped; regions below the second are merged into neighbours
    // where possible.
    config.minRegionArea = 8 * 8;
    config.mergeRegionArea = 20 * 20;
    config.maxVertsPerPoly = DT_VERTS_PER_POLYGON;
    config.detailSampleDist = config.cs * 6;
    config.detailSampleMaxError = config.ch;
    for (int axis = 0; axis < 3; ++axis) config.bmin[axis] = min[axis], config.bmax[axis] = max[axis];
    // Rounds to the nearest whole cell, so a strip narrower than half a cell gets a count of 0.
    rcCalcGridSize(config.bmin, config.bmax, config.cs, &config.width, &config.height);
    // Recast would write outside a grid that has no cells.
    if (config.width < 1 || config.height < 1) return std::nullopt;
    return config;
}

// Voxelizes the triangles, strikes out what the agent cannot stand on and splits the rest into
// regions. The corners must not be empty, which `Configure` has made sure of, and they are read as
// one flat array of floats, so `Vector3` must stay three packed floats.
Owned<rcCompactHeightfield> FindWalkableRegions(rcContext& context, const rcConfig& config,
                                                std::span<const Vector3> corners) {
    const int cornerCount = static_cast<int>(corners.size());
    std::vector<int> indices(corners.size());
    std::iota(indices.begin(), indices.end(), 0);
    // Starts as all zero, which is Recast's unwalkable area. The call below marks only triangles
    // that face up and are not too steep.
    std::vector<unsigned char> areas(corners.size() / 3);
    rcMarkWalkableTriangles(&context, config.walkableSlopeAngle, &corners[0].X, cornerCount, indices.data(),
                            cornerCount / 3, areas.data());

    const Owned<rcHeightfield> solid(rcAllocHeightfield(), rcFreeHeightField);
    Require(rcCreateHeightfield(&context, *solid, config.width, config.height, config.bmin, config.bmax, config.cs,
                                config.ch));
    // Unwalkable triangles go in too, since walls and ceilings have to block the space.
    Require(rcRasterizeTriangles(&context, &corners[0].X, areas.data(), cornerCount / 3, *solid, config.walkableClimb));
    // This filter makes low obstacles walkable again and could undo the ledge filter's work, so it
    // has to run first.
    rcFilterLowHangingWalkableObstacles(&context, config.walkableClimb, *solid);
    rcFilterLedgeSpans(&context, config.walkableHeight, config.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&context, config.walkableHeight, *solid);

    Owned<rcCompactHeightfield> open(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    Require(rcBuildCompactHeightfield(&context, config.walkableHeight, config.walkableClimb, *solid, *open));
    // Pulls the edges in by the agent's radius, so queries can treat the agent as a point. It must
    // come before the regions, which are formed from what is left.
    Require(rcErodeWalkableArea(&context, config.walkableRadius, *open));
    // The regions are grown from this field, so it has to exist before they are built.
    Require(rcBuildDistanceField(&context, *open));
    Require(rcBuildRegions(&context, *open, 0, config.minRegionArea, config.mergeRegionArea));
    return open;
}

NavMeshTriangulation Triangulate(const rcPolyMeshDetail& detail) {
    NavMeshTriangulation result;
    for (int i = 0; i < detail.nverts; ++i)
        result.Vertices.Add({detail.verts[i * 3], detail.verts[i * 3 + 1], detail.verts[i * 3 + 2]});
    for (int polygon = 0; polygon < detail.nmeshes; ++polygon) {
        // The first vertex, the vertex count, the first triangle and the triangle count.
        const unsigned* part = detail.meshes + polygon * 4;
        // Corner indices count from the polygon's own first vertex, and each triangle takes four
        // entries, the fourth being flags. A part of 10, 4, 6, 2 covers triangles 6 and 7, and its
        // corner 3 becomes vertex 13.
        for (unsigned triangle = part[2]; triangle < part[2] + part[3]; ++triangle) {
            for (unsigned corner = 0; corner < 3; ++corner)
                result.Indices.Add(static_cast<int>(part[0] + detail.tris[triangle * 4 + corner]));
            result.Areas.Add(0);
        }
    }
    return result;
}

// The result only points into both meshes, so they must outlive its use. The agent's measures go
// in as world units here, not as cells.
dtNavMeshCreateParams ParametersOf(const rcPolyMesh& polygons, const rcPolyMeshDetail& detail,
                                   const NavMeshBuildSettings& agent) {
    dtNavMeshCreateParams parameters{};
    parameters.verts = polygons.verts;
    parameters.vertCount = polygons.nverts;
    parameters.polys = polygons.polys;
    parameters.polyFlags = polygons.flags;
    parameters.polyAreas = polygons.areas;
    parameters.polyCount = polygons.npolys;
    parameters.nvp = polygons.nvp;
    parameters.detailMeshes = detail.meshes;
    parameters.detailVerts = detail.verts;
    parameters.detailVertsCount = detail.nverts;
    parameters.detailTris = detail.tris;
    parameters.detailTriCount = detail.ntris;
    parameters.walkableHeight = agent.AgentHeight;
    parameters.walkableRadius = agent.AgentRadius;
    parameters.walkableClimb = agent.AgentClimb;
    parameters.cs = polygons.cs;
    parameters.ch = polygons.ch;
    parameters.buildBvTree = true;
    std::copy_n(polygons.bmin, 3, parameters.bmin);
    std::copy_n(polygons.bmax, 3, parameters.bmax);
    return parameters;
}

}  // namespace

std::shared_ptr<BakedNavMesh> BakedNavMesh::Build(std::span<const Vector3> corners,
                                                  const NavMeshBuildSettings& settings, Bounds box) {
    const auto config = Configure(corners, settings, box);
    // Null means that there is no surface, which callers must check for.
    if (!config) return nullptr;
    rcContext context(false);
    const auto open = FindWalkableRegions(context, *config, corners);

    const Owned<rcContourSet> contours(rcAllocContourSet(), rcFreeContourSet);
    Require(rcBuildContours(&context, *open, config->maxSimplificationError, config->maxEdgeLen, *contours));
    // Filtering and erosion may leave nothing, for example in a space narrower than the agent.
    // That is an empty result and not an error.
    if (contours->nconts == 0) return nullptr;
    const Owned<rcPolyMesh> polygons(rcAllocPolyMesh(), rcFreePolyMesh);
    Require(rcBuildPolyMesh(&context, *contours, config->maxVertsPerPoly, *polygons));
    const Owned<rcPolyMeshDetail> detail(rcAllocPolyMeshDetail(), rcFreePolyMeshDetail);
    Require(rcBuildPolyMeshDetail(&context, *polygons, *open, config->detailSampleDist, config->detailSampleMaxError,
                                  *detail));
    std::fill_n(polygons->flags, polygons->npolys, 1);  // Detour passes over a polygon that has no flag.

    dtNavMeshCreateParams parameters = ParametersOf(*polygons, *detail, settings);
    unsigned char* data = nullptr;
    int size = 0;
    Require(dtCreateNavMeshData(&parameters, &data, &size));
    auto baked = std::make_shared<BakedNavMesh>();
    // The flag hands the buffer to the mesh, which frees it along with its tile, so it must not be
    // freed here.
    Require(dtStatusSucceed(baked->_mesh.init(data, size, DT_TILE_FREE_DATA)));
    // The query keeps a pointer to the mesh beside it, so the object is set up in its final place
    // and must not be copied or moved afterwards.
    Require(dtStatusSucceed(baked->_query.init(&baked->_mesh, MaxSearchNodes)));
    baked->_triangulation = Triangulate(*detail);
    return baked;
}

void BakedNavMesh::AppendTo(NavMeshTriangulation& triangulation) const {
    // Indices go first, while the vertex count is still the offset of this part. With 100 vertices
    // present, index 2 becomes 102.
    for (const int index : _triangulation.Indices) triangulation.Indices.Add(triangulation.Vertices.Count() + index);
    triangulation.Vertices.AddRange(_triangulation.Vertices);
    triangulation.Areas.AddRange(_triangulation.Areas);
}

// Moves `position` onto the surface and returns its polygon, or 0 when none is in reach; Detour
// then leaves the position as it was. The extents are half sizes, so a reach of 2 searches a box 4
// units wide.
dtPolyRef BakedNavMesh::NearestPolygon(Vector3& position, float reach) const {
    if (!std::isfinite(position.SqrMagnitude() + reach)) return 0;
    // The search reads its centre while the result goes to `position`, so the two need separate
    // storage.
    const Vector3 center = position;
    const Vector3 extents = Vector3::One() * reach;
    dtPolyRef polygon = 0;
    _query.findNearestPoly(&center.X, &extents.X, &_filter, &polygon, &position.X);
    return polygon;
}

std::optional<Vector3> BakedNavMesh::Nearest(Vector3 position, float reach) const {
    if (NearestPolygon(position, reach) == 0) return std::nullopt;
    return position;
}

List<Vector3> BakedNavMesh::FindPath(Vector3 start, Vector3 end) const {
    const dtPolyRef first = NearestPolygon(start, StartReach);
    dtPolyRef last = NearestPolygon(end, StartReach);
    // The end was left unchanged by the failed try, so the wide search still starts from the
    // requested point and finds the surface nearest to it.
    if (last == 0) last = NearestPolygon(end, EndReach);
    if (first == 0 || last == 0) return {};

    std::array<dtPolyRef, MaxPathLength> corridor;
    int length = 0;
    // If the end cannot be reached, the corridor leads to the polygon nearest to it. One longer
    // than the array is cut off at the far side, so the path still begins at the start.
    _query.findPath(first, last, &start.X, &end.X, &_filter, corridor.data(), &length, MaxPathLength);
    if (length == 0) return {};

    // The straight path ends on the corridor's last polygon, which is the nearest one when the end is cut off.
    auto corners = List<Vector3>::Filled(MaxPathLength);
    int count = 0;
    // Detour writes straight into the list's storage, three floats to a corner, which is why it
    // was filled to full length and is trimmed only afterwards. The first corner is the snapped
    // start.
    _query.findStraightPath(&start.X, &end.X, corridor.data(), length, &corners[0].X, nullptr, nullptr, &count,
                            MaxPathLength);
    corners.Resize(count);
    return corners;
}

}  // namespace Tavo::inline Engine
