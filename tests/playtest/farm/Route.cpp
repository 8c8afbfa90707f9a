#include "tests/playtest/farm/Route.h"

#include <algorithm>
#include <limits>

#include "engine/base/maths/Ray.h"
#include "engine/physics/3d/Collider.h"
#include "game/core/level/Level.h"
#include "game/farm/buildings/BuildingBase.h"
#include "game/farm/map/WorldMapArea.h"
#include "game/farm/map/WorldMapBlock.h"
#include "game/kit/controls/PlayerControlOmnidirectional.h"
#include "game/kit/player/Player.h"
#include "tests/support/game/Farm.h"

namespace Tavo::Playtest {

using namespace Game;

namespace {

/// Between a route and what it goes round, for the train's turning.
constexpr float Clearance = 0.3f;

Rect Grown(const Rect& rect, float margin) {
    return {rect.Min() - Vector2(margin, margin), rect.Size() + Vector2(margin, margin) * 2};
}

/// Each as the ground that the train's own position must stay off.
List<Rect> Obstacles() {
    List<Rect> obstacles;
    const auto add = [&](Vector2 centre, Vector2 size) {
        obstacles.Add(Grown({centre - size / 2, size}, Farm::TrainReach()));
    };
    for (const auto& building : Farm::Buildings())
        add(Farm::PlaceOf(*building), Farm::CellSizeOf(*building->Block->Area));
    // Locked land and the fences of the yard are solid to the train's footprint already: its position keeps at least
    // half the train's width off them.
    const auto control = EntityBase::Player()->Control.As<PlayerControlOmnidirectional>();
    const LayerMask solid = control ? control->SolidLayer : LayerMask();
    const float side = control ? control->SolidSize.X / 2 : 0;
    for (const auto& fence : EntityBase::CurrentLevel()->GetComponentsInChildren<Collider>()) {
        if (!solid.Contains(fence->GetSceneObject()->Layer()) || !fence->Enabled()) continue;
        const Bounds bounds = fence->Bounds();
        obstacles.Add(Grown({Farm::OnGround(bounds.Min()), Farm::OnGround(bounds.Size())}, side));
    }
    return obstacles;
}

bool Crosses(Vector2 from, Vector2 to, const Rect& rect) {
    const Vector3 start(from, 0), way(to - from, 0);
    const std::optional<float> hit =
        Bounds(Vector3(rect.Center(), 0), Vector3(rect.Size(), 1)).IntersectRay(Ray(start, way));
    return hit && *hit <= way.Magnitude();
}

bool CanReach(Vector2 point) {
    const auto control = EntityBase::Player()->Control.As<PlayerControlOmnidirectional>();
    if (!control || !control->ClampPosQuad) return true;
    const Vector2 min = Farm::OnGround(control->ClampMinPos), max = Farm::OnGround(control->ClampMaxPos);
    return Rect(min, max - min).Contains(point);
}

/// The start, the target, and the corners that a route may turn at.
List<Vector2> TurningPoints(Vector2 start, Vector2 target, const List<Rect>& obstacles) {
    List<Vector2> points{start, target};
    for (const Rect& obstacle : obstacles) {
        const Rect round = Grown(obstacle, Clearance);
        for (const float x : {round.XMin(), round.XMax()})
            for (const float z : {round.YMin(), round.YMax()})
                if (CanReach({x, z})) points.Add({x, z});
    }
    return points;
}

}  // namespace

List<Vector2> RouteTo(Vector2 target) {
    constexpr int Start = 0, Target = 1;
    constexpr float Unreached = std::numeric_limits<float>::infinity();

    const Vector2 start = Farm::TrainPosition();
    List<Rect> obstacles = Obstacles();
    obstacles.RemoveAll([&](const Rect& obstacle) { return obstacle.Contains(start) || obstacle.Contains(target); });
    const List<Vector2> points = TurningPoints(start, target, obstacles);

    // A*, with the straight way to the target as the estimate.
    auto lengths = List<float>::Filled(points.Count(), Unreached);
    auto cameFrom = List<int>::Filled(points.Count(), Start);
    lengths[Start] = 0;
    for (List<int> open{Start}; !open.IsEmpty();) {
        const int at =
            std::ranges::min(open, {}, [&](int i) { return lengths[i] + Vector2::Distance(points[i], target); });
        if (at == Target) break;
        open.Remove(at);
        for (int next = 0; next < points.Count(); ++next) {
            const float length = lengths[at] + Vector2::Distance(points[at], points[next]);
            const auto blocks = [&](const Rect& obstacle) { return Crosses(points[at], points[next], obstacle); };
            if (length >= lengths[next] || std::ranges::any_of(obstacles, blocks)) continue;
            lengths[next] = length;
            cameFrom[next] = at;
            if (!open.Contains(next)) open.Add(next);
        }
    }

    // With no way round, this is the straight way.
    List<Vector2> route;
    for (int at = Target; at != Start; at = cameFrom[at]) route.Insert(0, points[at]);
    return route;
}

}  // namespace Tavo::Playtest
