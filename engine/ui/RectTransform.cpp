/*
 * Works out a rectangle from its parent's, and converts points between it, the world and the
 * screen. The setters store anchors, pivot, anchored position or size delta and end in Resolve,
 * which derives the local position and the rectangle and passes a changed rectangle on to the
 * children. In the other direction, a local position set from outside is turned back into an
 * anchored position, and a flag keeps the two paths from feeding each other.
 */
#include "engine/ui/RectTransform.h"

#include "engine/base/maths/Plane.h"
#include "engine/render/camera/Camera.h"
#include "engine/ui/layout/LayoutController.h"

namespace Tavo::inline Engine {

namespace {

/// The minimum and maximum anchors.
std::pair<Vector2, Vector2> AnchorsOf(Dock dock) {
    switch (dock) {
        case Dock::TopEdge: return {{0, 1}, {1, 1}};
        case Dock::BottomEdge: return {{0, 0}, {1, 0}};
        case Dock::LeftEdge: return {{0, 0}, {0, 1}};
        case Dock::RightEdge: return {{1, 0}, {1, 1}};
        case Dock::Fill: return {{0, 0}, {1, 1}};
        default: {
            // The first nine docks have the same numbers as the alignments, so both lists must
            // keep that order. Left, 3, gives (0, 0.5) for both anchors.
            const Vector2 point = PointOf(static_cast<Alignment>(dock));
            return {point, point};
        }
    }
}

}  // namespace

void RectTransform::SetAnchoredPosition3D(Vector3 position) {
    // Only Z is new here. It needs a call of its own, because Resolve keeps the Z it finds, and
    // does not even run when the anchored position stays the same.
    SetLocalPosition(Vector3(LocalPosition().XY(), position.Z));
    SetAnchoredPosition(position.XY());
}

void RectTransform::SetOffsets(Vector2 min, Vector2 max) {
    _sizeDelta = max - min;
    // With a centred pivot, offsets of (10, 10) and (-10, -10) give a size delta of (-20, -20) and
    // an anchored position of (0, 0): a margin of 10 on every side.
    _anchoredPosition = min + Vector2::Scale(_sizeDelta, _pivot);
    Resolve();
}

void RectTransform::SetSizeWithCurrentAnchors(RectAxis axis, float size) {
    const int index = static_cast<int>(axis);
    Vector2 delta = _sizeDelta;
    // The size is the anchors' span plus the delta, so 300 across a span of 200 stores 100.
    delta[index] = size - AnchorArea().Size()[index];
    SetSizeDelta(delta);
}

std::optional<Dock> RectTransform::Dock() const {
    // Fill has to stay the last dock, or those after it would not be found.
    for (int number = 0; number <= static_cast<int>(Dock::Fill); ++number)
        if (const auto dock = static_cast<Engine::Dock>(number); AnchorsOf(dock) == std::pair(_anchorMin, _anchorMax))
            return dock;
    return {};
}

void RectTransform::SetDock(std::optional<Engine::Dock> dock) {
    // Dock answers nothing for anchors of no dock; setting that again must leave them as they are.
    if (!dock) return;
    std::tie(_anchorMin, _anchorMax) = AnchorsOf(*dock);
    _anchoredPosition = {};
    // Midway between the anchors: for TopEdge that is (0.5, 1), so the rectangle hangs from the
    // edge.
    _pivot = (_anchorMin + _anchorMax) / 2;
    // TopEdge stretches across only, so it clears the width's delta and keeps the height.
    for (const int axis : {0, 1})
        if (_anchorMin[axis] != _anchorMax[axis]) _sizeDelta[axis] = 0;
    Resolve();
}

std::array<Vector3, 4> RectTransform::LocalCorners() const {
    return {Vector3(_rect.Min()), Vector3(_rect.XMin(), _rect.YMax(), 0), Vector3(_rect.Max()),
            Vector3(_rect.XMax(), _rect.YMin(), 0)};
}

std::array<Vector3, 4> RectTransform::WorldCorners() const {
    auto corners = LocalCorners();
    for (Vector3& corner : corners) corner = TransformPoint(corner);
    return corners;
}

std::optional<Vector3> RectTransform::ScreenToWorldPoint(Vector2 screenPoint, Ref<Camera> camera) const {
    // Without a camera the ray starts at the pixel itself and runs along Z.
    const Ray ray = camera ? camera->ScreenPointToRay(screenPoint) : Ray(Vector3(screenPoint), Vector3::Forward());
    const Plane plane(Forward(), Position());
    const float slope = Vector3::Dot(plane.Normal, ray.Direction);
    // The ray runs along the plane, and the division below would blow up.
    if (std::abs(slope) < 1e-6f) return {};
    // A plane 10 ahead that faces along the ray has its origin at a signed distance of -10; with a
    // slope of 1 that makes 10.
    const float distance = -plane.GetDistanceToPoint(ray.Origin) / slope;
    // What lies behind a camera is not hit. Without one the ray counts in both directions, since
    // an overlay's rectangle may have any Z.
    if (camera && distance < 0) return {};
    return ray.GetPoint(distance);
}

std::optional<Vector2> RectTransform::ScreenToLocalPoint(Vector2 screenPoint, Ref<Camera> camera) const {
    const auto world = ScreenToWorldPoint(screenPoint, camera);
    return world ? std::optional(InverseTransformPoint(*world).XY()) : std::nullopt;
}

bool RectTransform::ContainsScreenPoint(Vector2 screenPoint, Ref<Camera> camera) const {
    const auto local = ScreenToLocalPoint(screenPoint, camera);
    if (!local || !_rect.Contains(*local)) return false;
    // Under a scale of zero every point maps to the pivot.
    const Vector3 scale = LossyScale();
    return std::min(std::abs(scale.X), std::abs(scale.Y)) > 1e-8f;
}

Vector2 RectTransform::LocalToScreenPoint(Vector2 localPoint, Ref<Camera> camera) const {
    const Vector3 world = TransformPoint(Vector3(localPoint));
    return (camera ? camera->WorldToScreenPoint(world) : world).XY();
}

void RectTransform::OnEnabled() { Layout::MarkDirty(*this); }
void RectTransform::OnDisabled() { Layout::MarkDirty(*this); }
void RectTransform::OnChildrenChanged() { Layout::MarkDirty(*this); }

void RectTransform::OnLocalPositionSet() {
    // Resolve sets the position from the anchored one, so working back from it there would be
    // circular. Otherwise only the offset follows; the size does not depend on the position.
    if (!_isResolving) _anchoredPosition = LocalPosition().XY() - AnchorPoint();
}

void RectTransform::OnParentChanged(bool keptWorldPlace) {
    if (keptWorldPlace) {
        // The rectangle still has its old size, so the delta is solved for the new parent: a width
        // of 100 under anchors 300 apart becomes -200. Resolve then arrives at the same size and
        // position.
        _sizeDelta = _rect.Size() - AnchorArea().Size();
        _anchoredPosition = LocalPosition().XY() - AnchorPoint();
    }
    Resolve();
    ResolveChildren();  // This may just have taken the place of a plain transform.
}

void RectTransform::Change(Vector2& field, Vector2 value) {
    if (field == value) return;
    field = value;
    Resolve();
}

Rect RectTransform::AnchorArea() const {
    const auto parent = Parent().As<RectTransform>();
    // Without a rectangle above, the area is empty, so the size delta is the whole size and the
    // anchored position is the local one.
    if (!parent) return {};
    const Vector2 size = parent->_rect.Size();
    return {parent->_rect.Min() + Vector2::Scale(size, _anchorMin), Vector2::Scale(size, _anchorMax - _anchorMin)};
}

Vector2 RectTransform::AnchorPoint() const {
    const Engine::Rect area = AnchorArea();
    return area.Min() + Vector2::Scale(area.Size(), _pivot);
}

void RectTransform::Resolve() {
    _isResolving = true;
    // Done before the early return below, because a rectangle can move without changing its size.
    // The children need no visit for that, as their places are relative to this one.
    SetLocalPosition(Vector3(AnchorPoint() + _anchoredPosition, LocalPosition().Z));
    _isResolving = false;

    const Vector2 size = AnchorArea().Size() + _sizeDelta;
    const Engine::Rect rect(-Vector2::Scale(size, _pivot), size);
    // The pivot is part of the comparison too: moving it shifts the minimum even at the same size,
    // and the children measure from that.
    if (std::exchange(_rect, rect) == rect) return;
    Layout::MarkDirty(*this);
    ResolveChildren();
}

void RectTransform::ResolveChildren() {
    // The descent stops at a plain transform, whose children have no parent rectangle to follow.
    for (int index = 0; index < ChildCount(); ++index)
        if (const auto child = GetChild(index).As<RectTransform>()) child->Resolve();
}

void RectTransform::Describe(TypeBuilder<RectTransform>& type) {
    // The last four follow from the others and the local position, so they are not stored.
    type.Base<Transform>()
        // First, so that in a copy the exact values come after it.
        .StoredProperty("Dock", &RectTransform::Dock, &RectTransform::SetDock)
        .StoredProperty("AnchorMin", &RectTransform::AnchorMin, &RectTransform::SetAnchorMin)
        .StoredProperty("AnchorMax", &RectTransform::AnchorMax, &RectTransform::SetAnchorMax)
        .StoredProperty("Pivot", &RectTransform::Pivot, &RectTransform::SetPivot)
        .StoredProperty("AnchoredPosition", &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition)
        .StoredProperty("SizeDelta", &RectTransform::SizeDelta, &RectTransform::SetSizeDelta)
        .Property("AnchoredPosition3D", &RectTransform::AnchoredPosition3D, &RectTransform::SetAnchoredPosition3D)
        .Property("OffsetMin", &RectTransform::OffsetMin, &RectTransform::SetOffsetMin)
        .Property("OffsetMax", &RectTransform::OffsetMax, &RectTransform::SetOffsetMax)
        .Property("Rect", &RectTransform::Rect);
}

}  // namespace Tavo::inline Engine
