#pragma once

#include <limits>

#include "engine/base/containers/List.h"
#include "engine/base/maths/Vector3.h"

namespace Tavo::Game {

struct PathNode {
    int Index = 0;
    Vector3 Position;
    Vector3 Forward = Vector3::Forward();  ///< Toward the next node; on the last, away from the one before.
    float SegmentDistance = 0;             ///< From the node before.
    float Distance = 0;                    ///< From the first node.
    float Width = 0;
    Vector3 Up;
    Vector3 Left;  ///< The edges of the route.
    Vector3 Right;
};

struct RoutePoint {
    Vector3 Position;
    Vector3 Forward = Vector3::Forward();
    int Index = 0;  ///< Of the last node at or before it.
};

/// A line of straight segments that is sampled by distance from its first node, or by a factor from 0 to 1.
class PathRoute {
public:
    List<PathNode> NodeList;
    float Distance = 0;
    float DefaultWidth = 10;
    Vector3 DefaultUp = Vector3::Up();
    float MaxDistance = std::numeric_limits<float>::max();  ///< A longer route loses its oldest nodes.

    PathRoute() = default;
    explicit PathRoute(const List<Vector3>& points) { Init(points); }

    int Count() const { return NodeList.Count(); }

    void Init(const List<Vector3>& points);
    void Clear();
    void AddRange(const List<Vector3>& points);
    /// A point within about 0.03 of the last node is dropped.
    void Add(Vector3 point) { Add(point, DefaultUp, DefaultWidth, true); }
    void Add(Vector3 point, Vector3 up, float width, bool refresh);
    /// Trims the route to `MaxDistance`, and by one node more.
    void Refresh();

    /// A distance beyond the end wraps round to the start. An empty route gives the origin.
    RoutePoint GetInfo(float distance) const;
    RoutePoint GetInfoByFactor(float factor) const { return GetInfo(Distance * factor); }
    RoutePoint GetInfoByRemainDistance(float remain) const { return GetInfo(std::max(0.0f, Distance - remain)); }
    Vector3 GetPos(float distance) const { return GetInfo(distance).Position; }
    Vector3 GetPosByFactor(float factor) const { return GetInfoByFactor(factor).Position; }
    Vector3 GetPosByRemainDistance(float remain) const { return GetInfoByRemainDistance(remain).Position; }
    /// Searches from that node on, and stops at the end rather than wrapping.
    RoutePoint GetInfoStartWithIndex(float distance, int index) const;

    /// How far along the route a position lies; 0 before its start. Needs two nodes.
    float GetFactorByPos(Vector3 position) const;
};

}  // namespace Tavo::Game
