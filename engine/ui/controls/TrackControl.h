#pragma once

#include "engine/scene/events/AuthoredEvent.h"
#include "engine/ui/controls/Selectable.h"

namespace Tavo::inline Engine {

enum class TrackDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };
TAVO_ENUM(TrackDirection, LeftToRight, RightToLeft, BottomToTop, TopToBottom)

/// What a slider and a scrollbar share: a handle that the pointer or the arrow keys move along its parent's rectangle.
class TrackControl : public Selectable,
                     public IInitializePotentialDragHandler,
                     public IDragHandler,
                     public IMoveHandler {
public:
    TrackDirection Direction = TrackDirection::LeftToRight;
    Ref<RectTransform> HandleRect;  ///< The control takes over its anchors along the track.
    AuthoredEvent<float> OnValueChanged;

    /// From 0 at the track's start to 1 at its end.
    virtual float NormalizedValue() const = 0;
    virtual void SetNormalizedValue(float value) = 0;

    void OnEnabled() override;
    void OnLateFrame() override;
    void OnPointerDown(PointerEventData& data) override;
    void OnInitializePotentialDrag(PointerEventData& data) override { data.UseDragThreshold = false; }
    void OnDrag(PointerEventData& data) override;
    void OnMove(AxisEventData& data) override;

    static void Describe(TypeBuilder<TrackControl>& type);

protected:
    /// The share of the track that the handle's anchors span.
    virtual float HandleLength() const { return 0; }
    /// How far one arrow key moves the normalised value.
    virtual float KeyStep() const { return 0.1f; }
    virtual void ShowValue();

    /// Anchors a rectangle to a stretch of the track.
    void Span(RectTransform& rect, float from, float to) const;

private:
    int AxisIndex() const { return Direction >= TrackDirection::BottomToTop; }
    bool IsReversed() const {
        return Direction == TrackDirection::RightToLeft || Direction == TrackDirection::TopToBottom;
    }
    std::optional<float> PlaceOf(const PointerEventData& data) const;

    float _grip = 0;  ///< Where the handle is held, from its start, as a share of the track.
};

}  // namespace Tavo::inline Engine
