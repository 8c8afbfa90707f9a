/*
 * Keeps a scrollbar's value from 0 to 1, and shows and announces a change at once if the bar is in
 * the scene.
 */
#include "engine/ui/controls/Scrollbar.h"

namespace Tavo::inline Engine {

void Scrollbar::SetValue(float value) {
    if (!Assign(_value, Mathf::Clamp01(value)) || !IsInScene()) return;
    ShowValue();
    OnValueChanged.Invoke(_value);
}

void Scrollbar::Describe(TypeBuilder<Scrollbar>& type) {
    type.Base<TrackControl>()
        .StoredProperty("Value", &Scrollbar::Value, &Scrollbar::SetValue)
        .StoredProperty("Size", &Scrollbar::Size, &Scrollbar::SetSize);
}

}  // namespace Tavo::inline Engine
