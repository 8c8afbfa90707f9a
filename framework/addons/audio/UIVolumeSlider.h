#pragma once

#include "engine/scene/Script.h"
#include "engine/ui/controls/Slider.h"
#include "framework/addons/audio/AudioGroupType.h"

namespace Tavo::Media::Audio {

/// Ties the slider on its object to a group's volume.
class UIVolumeSlider : public Script {
public:
    AudioGroupType GroupType = AudioGroupType::Master;

    void OnCreated() override;
    void OnEnabled() override;
    static void Describe(TypeBuilder<UIVolumeSlider>& type);

private:
    void OnValueChanged(float value);

    Ref<Slider> _slider;
    float _min = 0;
    float _max = 1;
};

}  // namespace Tavo::Media::Audio
