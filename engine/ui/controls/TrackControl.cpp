/*
 * Converts between pointer places, normalised values and handle anchors along one axis. A press
 * stores in _grip where the handle is held, and each drag subtracts it again. ShowValue runs every
 * late frame, which picks up changes that were only stored.
 */
#include "engine/ui/controls/TrackControl.h"

namespace Tavo::inline Engine {

void TrackControl::OnEnabled() {
    Selectable::OnEnabled();
    ShowValue();
}

void TrackControl::OnLateFrame() {
    Selectable::OnLateFrame();
    ShowValue();
}

void TrackControl::OnPointerDown(PointerEventData& data) {
    Selectable::OnPointerDown(data);
    const auto place = PlaceOf(data);
    if (!place) return;
    if (HandleRect && HandleRect->ContainsScreenPoint(data.Position, data.PressRaycast.Camera)) {
        // Keeps the handle from jumping: at value 0.5 and length 0.2 it starts at 0.4, so a press
        // at 0.45 grips it at 0.05.
        _grip = *place - NormalizedValue() * (1 - HandleLength());
    } else {
        // A press beside the handle brings its middle to the pointer.
        _grip = HandleLength() / 2;
        OnDrag(data);
    }
}

void TrackControl::OnDrag(PointerEventData& data) {
    const auto place = PlaceOf(data);
    // The handle's start can only cover what its length leaves free. A handle as long as the track
    // leaves nothing, and the drag is ignored rather than divided by zero.
    const float travel = 1 - HandleLength();
    if (place && travel > 0 && AcceptsInput()) SetNormalizedValue(Mathf::Clamp01((*place - _grip) / travel));
}

void TrackControl::OnMove(AxisEventData& data) {
    const float steps = data.MoveVector[AxisIndex()] * (IsReversed() ? -1 : 1);
    if (steps != 0 && AcceptsInput()) SetNormalizedValue(Mathf::Clamp01(NormalizedValue() + steps * KeyStep()));
}

void TrackControl::ShowValue() {
    const float start = Mathf::Clamp01(NormalizedValue()) * (1 - HandleLength());
    if (HandleRect) Span(*HandleRect, start, start + HandleLength());
}

void TrackControl::Span(RectTransform& rect, float from, float to) const {
    Vector2 min = rect.AnchorMin(), max = rect.AnchorMax();
    // Mirroring also swaps the ends, to keep the minimum below the maximum: 0.2 to 0.4 becomes 0.6
    // to 0.8.
    min[AxisIndex()] = IsReversed() ? 1 - to : from;
    max[AxisIndex()] = IsReversed() ? 1 - from : to;
    rect.SetAnchorMin(min);
    rect.SetAnchorMax(max);
}

// The share of the track at which the pointer is, beyond 0 to 1 when it is outside. Without a
// handle that has a parent rectangle, the control's own is the track.
std::optional<float> TrackControl::PlaceOf(const PointerEventData& data) const {
    Ref<RectTransform> track = HandleRect ? HandleRect->Parent().As<RectTransform>() : nullptr;
    if (!track) track = GetRectTransform();
    const auto point = track->ScreenToLocalPoint(data.Position, data.PressRaycast.Camera);
    const float length = track->Rect().Size()[AxisIndex()];
    if (!point || length <= 0) return {};
    const float place = (*point - track->Rect().Min())[AxisIndex()] / length;
    return IsReversed() ? 1 - place : place;
}

void TrackControl::Describe(TypeBuilder<TrackControl>& type) {
    type.Base<Selectable>()
        .Field("Direction", &TrackControl::Direction)
        .Field("HandleRect", &TrackControl::HandleRect)
        .Field("OnValueChanged", &TrackControl::OnValueChanged)
        .Property("NormalizedValue", &TrackControl::NormalizedValue, &TrackControl::SetNormalizedValue);
}

}  // namespace Tavo::inline Engine
