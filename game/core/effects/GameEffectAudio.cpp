/*
 * Plays the clip in its audio group, and reports the clip's length plus the delay as the duration,
 * or the delay alone without a clip.
 */
#include "game/core/effects/GameEffectAudio.h"

#include "engine/audio/AudioClip.h"
#include "framework/addons/audio/Audio.h"

namespace Tavo::Game {

void GameEffectAudio::PlayImpl(Ref<EntityBase>, Ref<EntityBase>) {
    if (Clip) Media::Audio::Play(Group, Clip, false, 0);
}

float GameEffectAudio::GetDuration() const { return Clip ? Clip->Length() + Delay : Delay; }

void GameEffectAudio::Describe(TypeBuilder<GameEffectAudio>& type) {
    type.Base<GameEffectBase>().Field("Group", &GameEffectAudio::Group).Field("Clip", &GameEffectAudio::Clip);
}

}  // namespace Tavo::Game
