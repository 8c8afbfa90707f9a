#pragma once

#include <array>
#include <optional>

#include "engine/base/maths/Rect.h"
#include "engine/scene/Transform.h"

namespace Tavo::inline Engine {

class Camera;

enum class RectAxis { Horizontal, Vertical };
TAVO_ENUM(RectAxis, Horizontal, Vertical)

/// Where a rectangle holds on to its parent: at a point, along a whole edge, or all over.
enum class Dock {
    TopLeft,
    Top,
    TopRight,
    Left,
    Center,
    Right,
    BottomLeft,
    Bottom,
    BottomRight,
    TopEdge,
    BottomEdge,
    LeftEdge,
    RightEdge,
    Fill
};
TAVO_ENUM(Dock, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight, TopEdge, BottomEdge,
          LeftEdge, RightEdge, Fill)

/// A transform that is a rectangle, anchored in its parent's. At first it is 100 by 100, in the parent's centre.
///
/// The anchors are two points of the parent, from (0, 0) at its bottom left to (1, 1). Changing them or the pivot keeps
/// the anchored position and the size delta. Every change shows at once, in the children too.
class RectTransform : public Transform {
public:
    Vector2 AnchorMin() const { return _anchorMin; }
    void SetAnchorMin(Vector2 anchor) { Change(_anchorMin, anchor); }
    Vector2 AnchorMax() const { return _anchorMax; }
    void SetAnchorMax(Vector2 anchor) { Change(_anchorMax, anchor); }
    /// The point of the rectangle, in fractions of it, that stands at the transform's position.
    Vector2 Pivot() const { return _pivot; }
    void SetPivot(Vector2 pivot) { Change(_pivot, pivot); }
    /// The pivot's offset from the matching point between the anchors.
    Vector2 AnchoredPosition() const { return _anchoredPosition; }
    void SetAnchoredPosition(Vector2 position) { Change(_anchoredPosition, position); }
    Vector3 AnchoredPosition3D() const { return Vector3(_anchoredPosition, LocalPosition().Z); }
    void SetAnchoredPosition3D(Vector3 position);
    /// The size, less the distance between the anchors.
    Vector2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vector2 size) { Change(_sizeDelta, size); }

    /// Each moves one corner, measured from its anchor, and leaves the other where it is.
    Vector2 OffsetMin() const { return _anchoredPosition - Vector2::Scale(_sizeDelta, _pivot); }
    void SetOffsetMin(Vector2 offset) { SetOffsets(offset, OffsetMax()); }
    Vector2 OffsetMax() const { return OffsetMin() + _sizeDelta; }
    void SetOffsetMax(Vector2 offset) { SetOffsets(OffsetMin(), offset); }
    void SetOffsets(Vector2 min, Vector2 max);

    void SetSizeWithCurrentAnchors(RectAxis axis, float size);
    /// Nothing when the anchors are those of no dock.
    std::optional<Engine::Dock> Dock() const;
    /// Sets the anchors and the pivot, and clears the anchored position and, where it stretches, the size delta.
    void SetDock(std::optional<Engine::Dock> dock);

    /// In the transform's own space, where the pivot is the origin.
    const Engine::Rect& Rect() const { return _rect; }
    /// Bottom left, top left, top right, bottom right.
    std::array<Vector3, 4> LocalCorners() const;
    std::array<Vector3, 4> WorldCorners() const;

    // With no camera, world units are screen pixels, as on an overlay canvas.

    /// Where the screen point lies on the rectangle's plane; nothing when its ray misses the plane.
    std::optional<Vector3> ScreenToWorldPoint(Vector2 screenPoint, Ref<Camera> camera) const;
    std::optional<Vector2> ScreenToLocalPoint(Vector2 screenPoint, Ref<Camera> camera) const;
    bool ContainsScreenPoint(Vector2 screenPoint, Ref<Camera> camera) const;
    Vector2 LocalToScreenPoint(Vector2 localPoint, Ref<Camera> camera) const;

    /// Scales how it and its descendants are drawn, about its centre. Layout and the pointer take no notice.
    float DrawnScale = 1;

    void OnEnabled() override;
    void OnDisabled() override;

    static void Describe(TypeBuilder<RectTransform>& type);

private:
    void OnLocalPositionSet() override;
    void OnParentChanged(bool keptWorldPlace) override;
    void OnChildrenChanged() override;

    void Change(Vector2& field, Vector2 value);
    /// The span between the anchors, in the parent's space.
    Engine::Rect AnchorArea() const;
    Vector2 AnchorPoint() const;
    void Resolve();
    void ResolveChildren();

    Vector2 _anchorMin{0.5f, 0.5f};
    Vector2 _anchorMax{0.5f, 0.5f};
    Vector2 _pivot{0.5f, 0.5f};
    Vector2 _anchoredPosition;
    Vector2 _sizeDelta{100, 100};
    Engine::Rect _rect{-50, -50, 100, 100};
    bool _isResolving = false;
};

}  // namespace Tavo::inline Engine
