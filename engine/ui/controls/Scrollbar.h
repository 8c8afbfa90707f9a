/*
 * Gives the shared track control a handle whose length is set from outside, as a scroll view does
 * to show how much is visible.
 */
#pragma once

#include "engine/ui/controls/TrackControl.h"

namespace Tavo::inline Engine {

class Scrollbar : public TrackControl {
public:
    float Value() const { return _value; }
    /// Clamped from 0 to 1.
    void SetValue(float value);
    /// The handle's share of the track.
    float Size() const { return _size; }
    // Only stored: the handle takes the new length when the value is next shown, at the latest in
    // the next late frame while enabled.
    void SetSize(float size) { _size = Mathf::Clamp01(size); }

    float NormalizedValue() const override { return _value; }
    void SetNormalizedValue(float value) override { SetValue(value); }

    static void Describe(TypeBuilder<Scrollbar>& type);

private:
    float HandleLength() const override { return _size; }

    float _value = 0;
    float _size = 0.2f;
};

}  // namespace Tavo::inline Engine
