/*
 * Shows a group's volume on a slider and writes the slider's changes back to the group.
 */
#include "framework/addons/audio/UIVolumeSlider.h"

#include "framework/addons/audio/Audio.h"

namespace Tavo::Media::Audio {

void UIVolumeSlider::OnCreated() {
    _slider = GetComponent<Slider>();
    // The range is read once, so later changes to the slider's limits are not followed.
    _min = _slider->MinValue();
    _max = _slider->MaxValue();
    _slider->OnValueChanged.AddListener({this, &UIVolumeSlider::OnValueChanged});
}

// Volume 0.5 on a slider from 0 to 10 shows 5.
void UIVolumeSlider::OnEnabled() { _slider->SetValue(Mathf::Lerp(_min, _max, GetVolume(GroupType))); }

// The inverse mapping, so 5 gives 0.5 again. The two limits must differ.
void UIVolumeSlider::OnValueChanged(float value) { SetVolume(GroupType, (value - _min) / (_max - _min)); }

void UIVolumeSlider::Describe(TypeBuilder<UIVolumeSlider>& type) {
    type.Base<Script>().Field("GroupType", &UIVolumeSlider::GroupType);
}

}  // namespace Tavo::Media::Audio
