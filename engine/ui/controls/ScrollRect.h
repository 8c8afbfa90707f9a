#pragma once

#include "engine/scene/events/AuthoredEvent.h"
#include "engine/ui/UIComponent.h"
#include "engine/ui/events/Handlers.h"

namespace Tavo::inline Engine {

class Scrollbar;

/// What happens at the content's ends.
enum class ScrollMovement { Elastic, Clamped };
TAVO_ENUM(ScrollMovement, Elastic, Clamped)

/// Moves a rectangle within its parent, the view, by dragging and by the wheel. A Mask on the view hides the rest.
class ScrollRect : public UIComponent,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    Ref<RectTransform> Content;
    bool Horizontal = true;
    bool Vertical = true;
    ScrollMovement Movement = ScrollMovement::Elastic;
    float Elasticity = 0.1f;          ///< Roughly the seconds it takes to spring back.
    float DecelerationRate = 0.135f;  ///< The share of a fling's speed that is left after a second; 0 for no flings.
    float ScrollSensitivity = 80;     ///< Units for a notch of the wheel.
    Ref<Scrollbar> HorizontalScrollbar;
    Ref<Scrollbar> VerticalScrollbar;
    AuthoredEvent<Vector2> OnValueChanged;  ///< With the normalised position.

    /// (0, 0) shows the content's bottom left and (1, 1) its top right. An axis with nothing to scroll reads 0.
    Vector2 NormalizedPosition() const;
    void SetNormalizedPosition(Vector2 position);
    float HorizontalNormalizedPosition() const { return NormalizedPosition().X; }
    void SetHorizontalNormalizedPosition(float position);
    float VerticalNormalizedPosition() const { return NormalizedPosition().Y; }
    void SetVerticalNormalizedPosition(float position);

    void StopMovement() { _velocity = {}; }

    void OnEnabled() override;
    void OnLateFrame() override;
    void OnDisabled() override;
    void OnInitializePotentialDrag(PointerEventData&) override { StopMovement(); }
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData&) override { _isDragged = false; }
    void OnScroll(PointerEventData& data) override;

    static void Describe(TypeBuilder<ScrollRect>& type);

private:
    /// The anchored positions of the content along one axis at the normalised positions 0 and 1, and the view's size.
    struct Travel {
        float AtStart = 0;
        float AtEnd = 0;
        float View = 0;

        float Length() const { return AtStart - AtEnd; }
        float Clamp(float position) const { return Mathf::Clamp(position, AtEnd, AtStart); }
    };

    Ref<RectTransform> View() const;
    bool Scrolls(int axis) const { return axis == 0 ? Horizontal : Vertical; }
    Travel TravelAlong(int axis) const;
    void MoveContent(int axis, float position);
    void JumpTo(int axis, float normalizedPosition);
    void Coast(int axis, float seconds);
    void Announce();

    bool _isDragged = false;
    bool _isUpdatingBars = false;
    Vector2 _dragStartPoint;
    Vector2 _dragStartPosition;
    Vector2 _lastPosition;
    Vector2 _velocity;
    Vector2 _announced;
};

}  // namespace Tavo::inline Engine
