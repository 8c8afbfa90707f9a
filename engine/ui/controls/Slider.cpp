/*
 * Keeps a slider's value within its range. Each setter goes through Change, which notes the old
 * value, writes the field and lets Settle correct, show and announce the outcome.
 */
#include "engine/ui/controls/Slider.h"

#include "engine/base/Numeric.h"
#include "engine/ui/graphics/Image.h"

namespace Tavo::inline Engine {

// Clamped after rounding, so a limit that isn't whole can still be the result: 0.4 in a range from
// 0.4 to 5 rounds to 0 and returns to 0.4.
float Slider::Value() const { return Mathf::Clamp(_isWhole ? RoundHalfEven(_value) : _value, _minValue, _maxValue); }

// One whole unit: a range from 0 to 5 gives 0.2.
float Slider::KeyStep() const {
    return _isWhole && _maxValue > _minValue ? 1 / (_maxValue - _minValue) : TrackControl::KeyStep();
}

void Slider::ShowValue() {
    TrackControl::ShowValue();
    if (!FillRect) return;
    if (const auto image = FillRect->GetComponent<Image>(); image && image->Type() == ImageType::Filled)
        image->SetFillAmount(NormalizedValue());
    else
        Span(*FillRect, 0, NormalizedValue());
}

void Slider::Settle(float before) {
    if (!IsInScene()) return;
    // Lowering the maximum to 5 turns a value of 8 into 5, which is announced too.
    _value = std::isnan(_value) ? before : Value();
    ShowValue();
    if (_value != before) OnValueChanged.Invoke(_value);
}

void Slider::Describe(TypeBuilder<Slider>& type) {
    type.Base<TrackControl>()
        .Field("FillRect", &Slider::FillRect)
        .StoredProperty("Value", &Slider::Value, &Slider::SetValue)
        .StoredProperty("MinValue", &Slider::MinValue, &Slider::SetMinValue)
        .StoredProperty("MaxValue", &Slider::MaxValue, &Slider::SetMaxValue)
        .StoredProperty("WholeNumbers", &Slider::WholeNumbers, &Slider::SetWholeNumbers);
}

}  // namespace Tavo::inline Engine
