/*
 * Keeps a list of marker transforms and answers questions about it: by index, at random or by
 * nearness. AutoCache fills the list from the hierarchy below the root, and the lookups then read
 * the points' positions at the time of the call. The authoring helpers place the points after
 * another hierarchy and draw them as guides.
 */
#include "game/kit/transport/TransPointGroup.h"

#include <fmt/format.h>

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/DebugDraw.h"
#include "framework/extension/collections/IListExtension.h"
#include "framework/extension/scene/TransformExtension.h"

namespace Tavo::Game {

namespace {

constexpr float GuideFaceShade = 0.35f;

List<Vector3> PositionsOf(const List<Ref<Transform>>& points) {
    List<Vector3> positions;
    for (const Ref<Transform>& point : points) positions.Add(point->Position());
    return positions;
}

}  // namespace

void TransPointGroup::OnCreated() {
    EntityBase::OnCreated();
    // An authored list is kept as it is, in its own order and with its own names.
    if (PointList.IsEmpty()) AutoCache();
}

void TransPointGroup::AutoCache() {
    if (!PointTrans) Reset();
    PointList = PointTrans->GetComponentsInChildren<Transform>();
    // The search returns the root along with its descendants, and the root is not a marker.
    PointList.Remove(PointTrans);
    if (!AutoRename) return;
    // Names count from one, with at least two digits: index 0 becomes Point_01 and index 99
    // becomes Point_100.
    for (int i = 0; i < Count(); ++i) PointList[i]->GetSceneObject()->SetName(fmt::format("Point_{:02}", i + 1));
}

void TransPointGroup::Clear() {
    // Outside play the list is emptied but the scene objects stay, so AutoCache can collect them
    // again.
    if (Application::IsPlaying())
        for (const Ref<Transform>& point : PointList)
            if (point) Destroy(point->GetSceneObject());
    PointList.Clear();
}

Vector3 TransPointGroup::operator[](int index) const {
    // The empty case has to be handled first, since the clamp would otherwise get an upper bound
    // of -1, below its lower one. With five points, -1 gives the first and 9 the last.
    return PointList.IsEmpty() ? Vector3() : PointList[std::clamp(index, 0, Count() - 1)]->Position();
}

List<Vector3> TransPointGroup::GetPositionList() const { return PositionsOf(PointList); }

Ref<Transform> TransPointGroup::GetRandPoint() const { return Extension::IListExtension::Random(PointList); }

List<Ref<Transform>> TransPointGroup::GetRandPoints(int count) const {
    // Asking for 8 of 5 points gives 5, and a negative count gives none.
    return Extension::IListExtension::Random(PointList, std::clamp(count, 0, Count()));
}

List<Vector3> TransPointGroup::GetRandPositions(int count) const { return PositionsOf(GetRandPoints(count)); }

Ref<Transform> TransPointGroup::GetNearestRandomPoint(Vector3 position, int count) const {
    const auto remoteness = [position](const Ref<Transform>& point) {
        // Squared distance ranks the points in the same order and spares a square root.
        return (point->Position() - position).SqrMagnitude();
    };
    return Extension::IListExtension::Random(Extension::IListExtension::Min(PointList, remoteness, count));
}

void TransPointGroup::CopyFormOtherTrans() {
    // Replaces the list, an authored one included, before the points are placed.
    AutoCache();
    CopyFormOtherTrans(CopyTrans);
}

void TransPointGroup::CopyFormOtherTrans(Ref<Transform> otherTrans) {
    if (!otherTrans) return;
    // Pairs by index and stops at the shorter side: with five points and three children, the last
    // two points are left as they were.
    for (int i = 0; i < Count() && i < otherTrans->ChildCount(); ++i)
        Extension::TransformExtension::CopyTrans(PointList[i], otherTrans->GetChild(i), true);
}

void TransPointGroup::OnDrawGuides() const {
    if (!DrawGizmos || !PointTrans) return;
    // Reads the root's direct children rather than PointList, so the guides follow the hierarchy
    // even before anything is collected.
    for (const Ref<Transform>& child : PointTrans->Children()) {
        DebugDraw::WireCube(child->Position(), Vector3::One() * GizmosSize, GizmosColor);
        DebugDraw::SolidCube(child->Position(), Vector3::One() * GizmosSize, GizmosColor * GuideFaceShade);
    }
}

void TransPointGroup::Describe(TypeBuilder<TransPointGroup>& type) {
    type.Base<EntityBase>()
        .Field("PointTrans", &TransPointGroup::PointTrans)
        .Field("AutoRename", &TransPointGroup::AutoRename)
        .Field("PointList", &TransPointGroup::PointList)
        .Field("DrawGizmos", &TransPointGroup::DrawGizmos)
        .Field("GizmosColor", &TransPointGroup::GizmosColor)
        .Field("GizmosSize", &TransPointGroup::GizmosSize)
        .Field("CopyTrans", &TransPointGroup::CopyTrans);
}

}  // namespace Tavo::Game
