#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Script.h"
#include "engine/ui/controls/Button.h"
#include "framework/addons/audio/AudioGroupType.h"

namespace Tavo::Media::Audio {

/// The sounds of the button on its object. Any of the clips may be left out.
class UIButtonAudio : public Script,
                      public IPointerEnterHandler,
                      public IPointerExitHandler,
                      public IPointerClickHandler {
public:
    Ref<Engine::Button> Button;
    AudioGroupType Group = AudioGroupType::SE;
    Shared<AudioClip> Click;
    Shared<AudioClip> Enter;
    Shared<AudioClip> Exit;
    /// For a click while the button is not interactable.
    Shared<AudioClip> Disable;

    void OnCreated() override { Button = GetComponent<Engine::Button>(); }
    void OnPointerEnter(PointerEventData&) override { Play(Enter); }
    void OnPointerExit(PointerEventData&) override { Play(Exit); }
    void OnPointerClick(PointerEventData&) override { Play(Button->Interactable() ? Click : Disable); }
    static void Describe(TypeBuilder<UIButtonAudio>& type);

private:
    void Play(const Shared<AudioClip>& clip) const;
};

}  // namespace Tavo::Media::Audio
