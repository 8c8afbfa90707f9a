#pragma once

#include "framework/addons/audio/AudioGroupType.h"
#include "game/core/effects/GameEffectBase.h"

namespace Tavo::inline Engine {
class AudioClip;
}

namespace Tavo::Game {

/// Plays a sound once. Without a clip it does nothing.
class GameEffectAudio : public GameEffectBase {
public:
    Media::Audio::AudioGroupType Group = Media::Audio::AudioGroupType::SE;
    Shared<AudioClip> Clip;

    void PlayImpl(Ref<EntityBase> entity, Ref<EntityBase> other) override;
    float GetDuration() const override;

    static void Describe(TypeBuilder<GameEffectAudio>& type);
};

}  // namespace Tavo::Game
