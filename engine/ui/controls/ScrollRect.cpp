/*
 * Turns drags, wheel notches, scrollbar values and leftover speed into an anchored position for
 * the content, and reports it back in normalised form. OnDrag places the content under the finger
 * while OnLateFrame measures its speed; after the release, OnLateFrame spends that speed through
 * Coast. These steps measure against the two end positions from TravelAlong. Announce passes the
 * result to the scrollbars and the listeners, and _isUpdatingBars keeps the bars' own events from
 * moving the content again.
 */
#include "engine/ui/controls/ScrollRect.h"

#include "engine/scene/frame/Time.h"
#include "engine/ui/controls/Scrollbar.h"
#include "engine/ui/layout/LayoutController.h"

namespace Tavo::inline Engine {

namespace {

// In units per second: a slower coast is stopped, since decay alone would only approach zero.
constexpr float RestingSpeed = 1;
// In units: the spring lets go this close to the end, so the content may rest that far off it.
constexpr float RestingDistance = 0.1f;
/// How quickly the measured speed of a drag follows the finger, per second.
constexpr float SpeedSmoothing = 10;

/// How far the content follows a pull past its end: less and less, and never by the view's whole size.
float Stretch(float pull, float view) {
    // With a view of 100, a pull of 100 gives 100 * (1 - 1 / 1.55), about 35.5, and a pull of -100
    // gives about -35.5.
    return view > 0 ? Mathf::Sign(pull) * view * (1 - 1 / (std::abs(pull) * 0.55f / view + 1)) : 0;
}

}  // namespace

// Not clamped: content stretched past an end reads below 0 or above 1.
Vector2 ScrollRect::NormalizedPosition() const {
    Vector2 position;
    for (const int axis : {0, 1})
        if (const Travel travel = TravelAlong(axis); travel.Length() > 0)
            position[axis] = (travel.AtStart - Content->AnchoredPosition()[axis]) / travel.Length();
    return position;
}

// Both axes move before the one announcement, so listeners don't see a half-finished jump.
void ScrollRect::SetNormalizedPosition(Vector2 position) {
    JumpTo(0, position.X);
    JumpTo(1, position.Y);
    Announce();
}

void ScrollRect::SetHorizontalNormalizedPosition(float position) {
    JumpTo(0, position);
    Announce();
}

void ScrollRect::SetVerticalNormalizedPosition(float position) {
    JumpTo(1, position);
    Announce();
}

void ScrollRect::OnEnabled() {
    if (HorizontalScrollbar)
        HorizontalScrollbar->OnValueChanged.AddListener({this, &ScrollRect::SetHorizontalNormalizedPosition});
    if (VerticalScrollbar)
        VerticalScrollbar->OnValueChanged.AddListener({this, &ScrollRect::SetVerticalNormalizedPosition});
}

// Clears the drag and the speed too, so that the content doesn't carry on moving when it is
// enabled again.
void ScrollRect::OnDisabled() {
    if (HorizontalScrollbar)
        HorizontalScrollbar->OnValueChanged.RemoveListener({this, &ScrollRect::SetHorizontalNormalizedPosition});
    if (VerticalScrollbar)
        VerticalScrollbar->OnValueChanged.RemoveListener({this, &ScrollRect::SetVerticalNormalizedPosition});
    _isDragged = false;
    StopMovement();
}

void ScrollRect::OnLateFrame() {
    const float seconds = Time::UnscaledDeltaTime();
    // The speed below is a distance divided by this time, so a frame of no length has to be
    // skipped.
    if (!View() || seconds <= 0) return;
    Layout::Rebuild();
    if (_isDragged) {
        // Blends towards the latest speed, by a sixth of the difference in a frame of 1/60 second.
        // A finger that rests before letting go therefore bleeds the speed away, and no fling
        // follows.
        _velocity =
            Vector2::Lerp(_velocity, (Content->AnchoredPosition() - _lastPosition) / seconds, seconds * SpeedSmoothing);
    } else {
        for (const int axis : {0, 1})
            if (Scrolls(axis)) Coast(axis, seconds);
    }
    _lastPosition = Content->AnchoredPosition();
    // Runs even without a drag or a coast, so that the bars also follow a content or view that was
    // resized.
    Announce();
}

void ScrollRect::OnBeginDrag(PointerEventData& data) {
    const auto point = View() ? View()->ScreenToLocalPoint(data.Position, data.PressRaycast.Camera) : std::nullopt;
    if (!point || !IsActiveAndEnabled()) return;
    _isDragged = true;
    // Taken in the view's space, which stays put while the content moves under the finger.
    _dragStartPoint = *point;
    _dragStartPosition = _lastPosition = Content->AnchoredPosition();
}

void ScrollRect::OnDrag(PointerEventData& data) {
    const auto point =
        _isDragged && View() ? View()->ScreenToLocalPoint(data.Position, data.PressRaycast.Camera) : std::nullopt;
    if (!point) return;
    for (const int axis : {0, 1}) {
        if (!Scrolls(axis)) continue;
        const Travel travel = TravelAlong(axis);
        // Measured from the start of the drag, not from the last event, so that a pull past the
        // end and back leaves the content under the same point of the finger.
        const float pulled = (_dragStartPosition + *point - _dragStartPoint)[axis];
        const float allowed = travel.Clamp(pulled);
        // With travel from 0 to 200 and a view of 100, a pull to 300 is allowed 200 and stretches
        // to about 235.5; a clamped one stays at 200.
        MoveContent(axis, allowed + (Movement == ScrollMovement::Elastic ? Stretch(pulled - allowed, travel.View) : 0));
    }
}

void ScrollRect::OnScroll(PointerEventData& data) {
    if (!View() || !IsActiveAndEnabled()) return;
    // A plain wheel also moves a view that only scrolls sideways.
    const Vector2 notches(Vertical ? -data.ScrollDelta.X : data.ScrollDelta.Y - data.ScrollDelta.X,
                          -data.ScrollDelta.Y);
    // Otherwise the rest of a fling would carry the content on from where the wheel put it.
    StopMovement();
    for (const int axis : {0, 1})
        if (Scrolls(axis))
            MoveContent(axis,
                        TravelAlong(axis).Clamp(Content->AnchoredPosition()[axis] + notches[axis] * ScrollSensitivity));
}

// Null without content or without a rectangle as its parent. The callers test this before they
// touch Content.
Ref<RectTransform> ScrollRect::View() const { return Content ? Content->Parent().As<RectTransform>() : nullptr; }

ScrollRect::Travel ScrollRect::TravelAlong(int axis) const {
    if (!View()) return {};
    const Rect view = View()->Rect();
    const float pivot = Content->Pivot()[axis];
    // Content smaller than the view counts as that large, and so rests where its pivot says.
    const float size = std::max(Content->Rect().Size()[axis] * Content->LocalScale()[axis], view.Size()[axis]);
    // What separates the local position from the anchored one; taking it off turns local positions
    // into anchored ones.
    const float anchor = Content->LocalPosition()[axis] - Content->AnchoredPosition()[axis];
    const float atStart = view.Min()[axis] + size * pivot - anchor;
    // A view from 0 to 100 and content of 300 with its pivot and anchor at the top, 1 and 100,
    // give 0 + 300 - 100 = 200 at the start and 0 at the end. The anchored position thus falls as
    // the normalised one rises.
    return {atStart, atStart - (size - view.Size()[axis]), view.Size()[axis]};
}

void ScrollRect::MoveContent(int axis, float position) {
    Vector2 moved = Content->AnchoredPosition();
    moved[axis] = position;
    Content->SetAnchoredPosition(moved);
}

void ScrollRect::JumpTo(int axis, float normalizedPosition) {
    // A bar that is being updated calls back into here with its value clamped from 0 to 1, which
    // would snap stretched content back to its end.
    if (_isUpdatingBars || !View()) return;
    Layout::Rebuild();
    const Travel travel = TravelAlong(axis);
    MoveContent(axis, travel.AtStart - normalizedPosition * travel.Length());
    _velocity[axis] = 0;
}

void ScrollRect::Coast(int axis, float seconds) {
    const Travel travel = TravelAlong(axis);
    float position = Content->AnchoredPosition()[axis];
    float& speed = _velocity[axis];
    const float allowed = travel.Clamp(position);
    // An elastic fling may run past the end; from the next frame on, the spring takes over its
    // speed and pulls it back.
    if (Movement == ScrollMovement::Elastic && std::abs(position - allowed) > RestingDistance) {
        position = Mathf::SmoothDamp(position, allowed, speed, Elasticity, Mathf::Infinity, seconds);
    } else {
        // A power of the elapsed time, so that the frame rate doesn't matter: at 0.135, a speed of
        // 1000 falls to about 367 after half a second and 135 after a whole one. A negative rate
        // counts as 0, as its fractional power would not be a number.
        speed *= std::pow(std::max(DecelerationRate, 0.0f), seconds);
        if (std::abs(speed) < RestingSpeed) speed = 0;
        if (speed == 0 && std::abs(position - allowed) <= RestingDistance) return;
        position += speed * seconds;
        if (Movement == ScrollMovement::Clamped) position = travel.Clamp(position);
    }
    MoveContent(axis, position);
}

void ScrollRect::Announce() {
    if (_isUpdatingBars) return;
    const Vector2 position = NormalizedPosition();
    _isUpdatingBars = true;
    for (const auto& [axis, bar] : {std::pair(0, HorizontalScrollbar), std::pair(1, VerticalScrollbar)}) {
        const Travel travel = TravelAlong(axis);
        if (!bar || travel.View <= 0) continue;
        // A view of 100 with 200 to travel gives a third; with nothing to scroll the handle fills
        // the bar.
        bar->SetSize(travel.View / (travel.View + travel.Length()));
        bar->Guarded([&] { bar->SetValue(position[axis]); });
    }
    // Lowered before the event, so that a listener may itself set the position.
    _isUpdatingBars = false;
    if (Assign(_announced, position)) OnValueChanged.Invoke(position);
}

void ScrollRect::Describe(TypeBuilder<ScrollRect>& type) {
    type.Base<UIComponent>()
        .Field("Content", &ScrollRect::Content)
        .Field("Horizontal", &ScrollRect::Horizontal)
        .Field("Vertical", &ScrollRect::Vertical)
        .Field("Movement", &ScrollRect::Movement)
        .Field("Elasticity", &ScrollRect::Elasticity)
        .Field("DecelerationRate", &ScrollRect::DecelerationRate)
        .Field("ScrollSensitivity", &ScrollRect::ScrollSensitivity)
        .Field("HorizontalScrollbar", &ScrollRect::HorizontalScrollbar)
        .Field("VerticalScrollbar", &ScrollRect::VerticalScrollbar)
        .Field("OnValueChanged", &ScrollRect::OnValueChanged)
        .Property("NormalizedPosition", &ScrollRect::NormalizedPosition, &ScrollRect::SetNormalizedPosition)
        .Property("HorizontalNormalizedPosition", &ScrollRect::HorizontalNormalizedPosition,
                  &ScrollRect::SetHorizontalNormalizedPosition)
        .Property("VerticalNormalizedPosition", &ScrollRect::VerticalNormalizedPosition,
                  &ScrollRect::SetVerticalNormalizedPosition);
}

}  // namespace Tavo::inline Engine
