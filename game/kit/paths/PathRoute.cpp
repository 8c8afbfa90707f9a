/*
 * Keeps a polyline whose nodes carry their running distance, and samples it by distance or by
 * nearest position. Adding a node links it to the one before, and refreshing trims the old end and
 * renumbers the rest. The lookups rely on each node's `Index` being its place in the list, and on
 * the route's `Distance` being that of its last node.
 */
#include "game/kit/paths/PathRoute.h"

#include <algorithm>

namespace Tavo::Game {

namespace {

constexpr float MinSqrSpacing = 0.001f;
constexpr float StartTolerance = 1e-6f;

void PlaceEdges(PathNode& node) {
    // For a forward of +z and an up of +y the cross product is -x, so at width 10 `Left` lies at x
    // - 5 and `Right` at x + 5.
    const Vector3 toEdge = Vector3::Cross(node.Forward, node.Up).Normalized() * (node.Width / 2);
    node.Left = node.Position + toEdge;
    node.Right = node.Position - toEdge;
}

RoutePoint PointAt(const PathNode& node) { return {node.Position, node.Forward, node.Index}; }

}  // namespace

void PathRoute::Init(const List<Vector3>& points) {
    Clear();
    AddRange(points);
}

void PathRoute::Clear() {
    NodeList.Clear();
    Distance = 0;
}

void PathRoute::AddRange(const List<Vector3>& points) {
    // Trimming waits until all the points are in.
    for (const Vector3& point : points) Add(point, DefaultUp, DefaultWidth, false);
    Refresh();
}

void PathRoute::Add(Vector3 point, Vector3 up, float width, bool refresh) {
    PathNode node;
    node.Index = Count();
    node.Position = point;
    node.Width = width;
    node.Up = up;

    if (!NodeList.IsEmpty()) {
        PathNode& last = NodeList.Back();
        const Vector3 segment = point - last.Position;
        if (segment.SqrMagnitude() < MinSqrSpacing) return;

        node.Forward = last.Forward = segment.Normalized();
        node.SegmentDistance = segment.Magnitude();
        node.Distance = last.Distance + node.SegmentDistance;
        Distance += node.SegmentDistance;
        // The last node has just been turned toward the new one, so its edges are placed afresh.
        PlaceEdges(last);
    }
    PlaceEdges(NodeList.Add(node));
    if (refresh) Refresh();
}

void PathRoute::Refresh() {
    int removed = 0;
    while (Distance > MaxDistance && removed < Count()) Distance -= NodeList[removed++].SegmentDistance;
    if (removed == 0) return;

    NodeList.RemoveRange(0, removed);
    // The loop's remainder still counts the segment that led to the first node kept. For nodes at
    // 0, 4, 8 and 12 and a limit of 10, it drops two and stops at 8, but the nodes left span only
    // 4.
    Distance = 0;
    for (int i = 0; i < Count(); ++i) {
        PathNode& node = NodeList[i];
        node.Index = i;
        node.SegmentDistance = i == 0 ? 0 : Vector3::Distance(NodeList[i - 1].Position, node.Position);
        node.Distance = Distance += node.SegmentDistance;
    }
}

RoutePoint PathRoute::GetInfo(float distance) const {
    if (Distance > 0 && distance > Distance) {
        // A whole number of laps ends on the last node, not on the first.
        const float intoLap = std::fmod(distance, Distance);
        distance = intoLap > 0 ? intoLap : Distance;
    }
    return GetInfoStartWithIndex(distance, 0);
}

RoutePoint PathRoute::GetInfoStartWithIndex(float distance, int index) const {
    if (NodeList.IsEmpty()) return {};
    if (distance <= StartTolerance) return PointAt(NodeList.Front());

    // `distance` still counts from the first node, so the search must start at a node that is not
    // beyond it.
    for (int i = NodeList[index].Index + 1; i < Count(); ++i) {
        const PathNode& from = NodeList[i - 1];
        const PathNode& to = NodeList[i];
        if (to.Distance < distance) continue;
        // Between nodes at 4 and 8, a distance of 5 gives (4 - 3) / 4 = 0.25.
        const float t = (to.SegmentDistance - (to.Distance - distance)) / to.SegmentDistance;
        return {Vector3::Lerp(from.Position, to.Position, t), Vector3::Lerp(from.Forward, to.Forward, t), from.Index};
    }
    return PointAt(NodeList.Back());
}

float PathRoute::GetFactorByPos(Vector3 position) const {
    const auto sqrDistance = [&](const PathNode& node) { return (node.Position - position).SqrMagnitude(); };

    int nearest = 0;
    for (const PathNode& node : NodeList)
        if (sqrDistance(node) < sqrDistance(NodeList[nearest])) nearest = node.Index;
    // Picks the segment on the side of the nearer neighbour; the first and last nodes have only
    // one side.
    const bool liesAhead = nearest == 0 || (nearest < Count() - 1 &&
                                            sqrDistance(NodeList[nearest + 1]) < sqrDistance(NodeList[nearest - 1]));
    const PathNode& from = NodeList[liesAhead ? nearest : nearest - 1];
    const PathNode& to = NodeList[from.Index + 1];

    // For nodes at z 0, 10 and 20, a position at z 13 projects 3 past the middle node, giving 13 /
    // 20 = 0.65 however far it is to the side.
    const float along = Vector3::Dot(position - from.Position, (to.Position - from.Position).Normalized());
    return (from.Distance + std::max(0.0f, along)) / Distance;
}

}  // namespace Tavo::Game
