/*
 * Builds one shared navigation mesh from the sources of the enabled bakers and picks points on it.
 * Bake gathers the sources, runs the build at once or in the background, and ends both ways in the
 * same finish step, which drops the old surface and lets OnBakeDone refill Points. The point
 * getters read Points, so they reflect the last finished bake. All of this state is static, and
 * IsBaking keeps a second bake from replacing it halfway.
 */
#include "game/kit/navigation/DynamicNavMeshBaker.h"

#include <fmt/format.h>

#include "engine/base/Logger.h"
#include "engine/base/random/Random.h"
#include "engine/navigation/Terrain.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/renderers/MeshFilter.h"
#include "engine/scene/frame/Time.h"
#include "framework/addons/markup/MarkupExtension.h"
#include "framework/extension/scene/ScriptExtension.h"
#include "framework/maths/util/Polygons.h"
#include "framework/runtime/async/Delay.h"
#include "framework/runtime/profiling/StopwatchUtil.h"

namespace Tavo::Game {
namespace {

/// The bake box is snapped to steps of this share of its size.
constexpr float QuantShare = 0.001f;

void LogComplete(std::string_view title, double milliseconds) {
    Logger::Info(
        fmt::format("{} Complete {:.0f}ms", UI::Markup::MarkupExtension::ToMarkup(title, Color::Cyan()), milliseconds));
}

/// Ends the bake even when the work or the caller's callback throws, or every later bake would be refused.
struct BakeEnd {
    BakeEnd() = default;
    // A copy would clear the flag when it is destroyed, while the bake may still be running.
    BakeEnd(const BakeEnd&) = delete;
    BakeEnd& operator=(const BakeEnd&) = delete;
    ~BakeEnd() { DynamicNavMeshBaker::IsBaking = false; }
};

}  // namespace

void DynamicNavMeshBaker::OnEnabled() {
    EntityBase::OnEnabled();
    BakeMeshes.AddRange(MeshFilters);
    BakeTerrains.AddRange(Terrains);
}

void DynamicNavMeshBaker::OnDisabled() {
    EntityBase::OnDisabled();
    // Goes by the list as it is now: a filter taken out of MeshFilters while the baker was enabled
    // would stay behind in BakeMeshes. The same holds for Terrains.
    for (const Ref<Engine::MeshFilter>& filter : MeshFilters) BakeMeshes.Remove(filter);
    for (const Ref<Engine::Terrain>& terrain : Terrains) BakeTerrains.Remove(terrain);
}

void DynamicNavMeshBaker::Bake(bool async, Action onDone) {
    if (IsBaking) {
        Logger::Warning("A navigation mesh is being baked already; the new bake is refused.");
        return;
    }
    // Each bake fills a new object, so the data behind the surface still in use is not
    // overwritten.
    NavMeshData = MakeShared<Engine::NavMeshData>();
    // The surface of the last bake stays walkable until the new one is done.
    auto finish = [previous = std::exchange(NavMeshDataInstance, NavMesh::AddData(NavMeshData)),
                   onDone = std::move(onDone)]() mutable {
        // Has to come before OnBakeDone, whose triangulation is asked for without naming any data
        // and would otherwise take in the old surface too.
        previous.Remove();
        OnBakeDone();
        if (onDone) onDone();
    };

    Collect(NavMeshBakeSources);
    const NavMeshBuildSettings settings = NavMesh::GetSettingsByIndex(0);
    const Bounds box = QuantizedBounds();
    IsBaking = true;
    if (async) {
        // In seconds, hence the factor of 1000 in the log. The time also covers the wait until the
        // finished operation is noticed.
        const double start = Time::RealtimeSinceStartup();
        AsyncBakeOperation = NavMesh::BakeAsync(NavMeshData, settings, NavMeshBakeSources, box);
        Extension::ExecuteWhen(
            Async::Delay::Ins(),
            [finish, start]() mutable {
                {
                    // Lives until finish has returned, so IsBaking is still set while onDone runs,
                    // and a Bake called from inside onDone is refused. The branch below behaves
                    // the same.
                    const BakeEnd end;
                    finish();
                }
                LogComplete("[Bake Async]", (Time::RealtimeSinceStartup() - start) * 1000);
            },
            [operation = AsyncBakeOperation] { return operation->IsDone; });
    } else {
        float milliseconds = 0;
        {
            const BakeEnd end;
            milliseconds = Test::StopwatchUtil::TestOnce([&] {
                NavMesh::Bake(*NavMeshData, settings, NavMeshBakeSources, box);
                finish();
            });
        }
        LogComplete("[Bake]", milliseconds);
    }
}

void DynamicNavMeshBaker::Collect(List<NavMeshBuildSource>& sources) {
    sources.Clear();
    // Filters that are gone or have no mesh are passed over without a message.
    for (const Ref<Engine::MeshFilter>& filter : BakeMeshes)
        if (filter && filter->SharedMesh())
            sources.Add({filter->SharedMesh(), nullptr, filter->GetTransform()->LocalToWorldMatrix()});
    // Just the position of a terrain is taken over; its own rotation and scale have no influence
    // on the bake.
    for (const Ref<Engine::Terrain>& terrain : BakeTerrains)
        if (terrain)
            sources.Add(
                {nullptr, terrain->Data, Matrix4x4::TRS(terrain->GetTransform()->Position(), {}, Vector3::One())});
}

Bounds DynamicNavMeshBaker::QuantizedBounds() {
    const Vector3 center = BakeCenter ? BakeCenter->Position() : Vector3::Zero();
    // With the default Size the steps are 1, 0.1 and 1, so a centre of (12.7, 0.25, -3.2) becomes
    // (12, 0.2, -4).
    return {Quantize(center, Size * QuantShare), Size};
}

// Rounds down, also below zero, so all steps are equally wide. No component of quant may be 0, or
// the result is not a number.
Vector3 DynamicNavMeshBaker::Quantize(Vector3 value, Vector3 quant) {
    return {quant.X * std::floor(value.X / quant.X), quant.Y * std::floor(value.Y / quant.Y),
            quant.Z * std::floor(value.Z / quant.Z)};
}

void DynamicNavMeshBaker::OnBakeDone() {
    NavMeshTriangulation = NavMesh::CalculateTriangulation();
    Points.Clear();
    // Unrolls the index list: indices 0, 1, 2, 2, 1, 3 give six points, with the shared corners 1
    // and 2 in there twice. Points thus has as many entries as PointCount tells.
    for (const int index : NavMeshTriangulation.Indices) Points.Add(NavMeshTriangulation.Vertices[index]);
}

Vector3 DynamicNavMeshBaker::GetPointByIndex(int index) { return Points[std::clamp(index, 0, PointCount() - 1)]; }

// The index counts corners, not triangles: the second triangle starts at 3. Two more corners must
// follow it.
Vector3 DynamicNavMeshBaker::GetRandPosByTriangleIndex(int index) {
    return Maths::GetRandPosInTriangle(Points[index], Points[index + 1], Points[index + 2]);
}

// The size of a triangle plays no part, so points gather where the mesh is cut finely.
Vector3 DynamicNavMeshBaker::GetRandomPos() {
    // A triangle's corners start at a multiple of three; any other start would mix two triangles.
    return GetRandPosByTriangleIndex(3 * Random::Range(0, PointCount() / 3));
}

Vector3 DynamicNavMeshBaker::GetNearRandomPos(Vector3 position, int findCount) {
    List<Vector3> nearest = Points;
    // Sorts nearest and not Points, whose order of three corners to a triangle the other getters
    // rely on. Squared lengths give the same order as lengths without the roots. All corners are
    // sorted whatever findCount is, so the cost grows with the mesh.
    std::ranges::stable_sort(nearest, {}, [&](const Vector3& point) { return (point - position).SqrMagnitude(); });
    const int i = Random::Range(0, findCount - 3);
    return Maths::GetRandPosInTriangle(nearest[i], nearest[i + 1], nearest[i + 2]);
}

void DynamicNavMeshBaker::Describe(TypeBuilder<DynamicNavMeshBaker>& type) {
    type.Base<EntityBase>()
        .Field("MeshFilters", &DynamicNavMeshBaker::MeshFilters)
        .Field("Terrains", &DynamicNavMeshBaker::Terrains);
}

}  // namespace Tavo::Game
