/*
 * Plays the clip that the pointer handlers pick for a button, through the group set on the
 * component.
 */
#include "framework/addons/audio/UIButtonAudio.h"

#include "framework/addons/audio/Audio.h"

namespace Tavo::Media::Audio {

void UIButtonAudio::Play(const Shared<AudioClip>& clip) const {
    // The handlers pass their clip unchecked, so this test is what allows one to be left out.
    if (clip) PlayOneShot(Group, clip);
}

void UIButtonAudio::Describe(TypeBuilder<UIButtonAudio>& type) {
    type.Base<Script>()
        .Field("Group", &UIButtonAudio::Group)
        .Field("Click", &UIButtonAudio::Click)
        .Field("Enter", &UIButtonAudio::Enter)
        .Field("Exit", &UIButtonAudio::Exit)
        .Field("Disable", &UIButtonAudio::Disable);
}

}  // namespace Tavo::Media::Audio
