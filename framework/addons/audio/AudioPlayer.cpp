/*
 * Plays a list of clips in a routine that takes the next clip, starts it as a one-shot and waits
 * for its length plus a pause. The clips still to come are kept in `_clips`, outside the routine,
 * so they outlast a stop. Enabling the object can start the routine, and disabling it stops it.
 */
#include "framework/addons/audio/AudioPlayer.h"

#include "engine/base/random/Random.h"
#include "framework/addons/audio/Audio.h"
#include "framework/extension/collections/ListExtension.h"

namespace Tavo::Media::Audio {

void AudioPlayer::Play() {
    // Ends a routine that is still running, so that two never draw from the same list.
    Stop();
    _isPlaying = true;
    _playRoutine = StartRoutine(PlayRoutine());
}

void AudioPlayer::Stop() {
    _isPlaying = false;
    // The exchange leaves an empty handle behind, so a routine is not stopped twice.
    StopRoutine(std::exchange(_playRoutine, {}));
}

void AudioPlayer::OnEnabled() {
    _isPlaying = false;
    if (AutoPlayOnEnabled) Play();
}

Routine AudioPlayer::PlayRoutine() {
    for (int loopCount = 0;;) {
        if (_clips.IsEmpty()) {
            // Starting with nothing left, the first refill brings `loopCount` to 1 and a round
            // plays; the next brings it to 2 and ends the routine unless `Loop` is set. An empty
            // `AudioClips` ends it at once.
            if (AudioClips.IsEmpty() || (++loopCount > 1 && !Loop)) break;
            // A copy, so that shuffling and removing leave the authored list as it is.
            _clips = AudioClips;
            if (PlayMode == PlayModeType::Random) Extension::ListExtension::RandSort(_clips);
        }
        const Shared<AudioClip> clip = _clips.Front();
        // Removed before the wait, so that a later `Play` goes on with the next clip instead of
        // repeating this one.
        _clips.RemoveAt(0);
        PlayOneShot(AudioGroup, BindTarget ? GetTransform() : nullptr, clip, 1);

        // A clip of 2 seconds with both limits at 0.5 waits 2.5 seconds.
        const float seconds = clip->Length() + Random::Range(IntervalTimeMin, IntervalTimeMax);
        if (TimeScale)
            co_await WaitForSeconds(seconds);
        else
            co_await WaitForSecondsRealtime(seconds);
    }
    // Reached when the routine runs out by itself; `Stop` clears the flag on its own.
    _isPlaying = false;
}

void AudioPlayer::Describe(TypeBuilder<AudioPlayer>& type) {
    type.Base<Script>()
        .Field("AudioClips", &AudioPlayer::AudioClips)
        .Field("AudioGroup", &AudioPlayer::AudioGroup)
        .Field("PlayMode", &AudioPlayer::PlayMode)
        .Field("BindTarget", &AudioPlayer::BindTarget)
        .Field("Loop", &AudioPlayer::Loop)
        .Field("AutoPlayOnEnabled", &AudioPlayer::AutoPlayOnEnabled)
        .Field("IntervalTimeMin", &AudioPlayer::IntervalTimeMin)
        .Field("IntervalTimeMax", &AudioPlayer::IntervalTimeMax)
        .Field("TimeScale", &AudioPlayer::TimeScale)
        .Method("Play", &AudioPlayer::Play)
        .Method("Stop", &AudioPlayer::Stop);
}

}  // namespace Tavo::Media::Audio
