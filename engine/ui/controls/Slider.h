#pragma once

#include "engine/ui/controls/TrackControl.h"

namespace Tavo::inline Engine {

class Slider : public TrackControl {
public:
    Ref<RectTransform> FillRect;  ///< Stretches from the track's start to the value. A filled image is filled instead.

    /// Always within the range.
    float Value() const;
    void SetValue(float value) { Change(_value, value); }
    float MinValue() const { return _minValue; }
    void SetMinValue(float value) { Change(_minValue, value); }
    float MaxValue() const { return _maxValue; }
    void SetMaxValue(float value) { Change(_maxValue, value); }
    bool WholeNumbers() const { return _isWhole; }
    void SetWholeNumbers(bool value) { Change(_isWhole, value); }

    float NormalizedValue() const override { return Mathf::InverseLerp(_minValue, _maxValue, Value()); }
    void SetNormalizedValue(float value) override { SetValue(Mathf::Lerp(_minValue, _maxValue, value)); }

    static void Describe(TypeBuilder<Slider>& type);

private:
    float KeyStep() const override;
    void ShowValue() override;

    template <class T>
    void Change(T& field, T value) {
        const float before = Value();
        field = value;
        Settle(before);
    }
    void Settle(float before);

    float _value = 0;  ///< As authored until the slider is in the scene, since its range may be given after it.
    float _minValue = 0;
    float _maxValue = 1;
    bool _isWhole = false;
};

}  // namespace Tavo::inline Engine
