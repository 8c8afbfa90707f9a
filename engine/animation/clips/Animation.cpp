/*
 * Plays clips by name, with one state for each clip that holds its time, speed and weight. States
 * are made when first asked for, and every method but the final pass of Advance reaches them
 * through States(). Advance moves the enabled ones, sends their events, poses the object and then
 * resets those that have ended.
 */
#include "engine/animation/clips/Animation.h"

#include "engine/scene/frame/EnabledComponents.h"
#include "engine/scene/frame/Time.h"

namespace Tavo::inline Engine {
namespace {

EnabledComponents<Animation> players;

}  // namespace

const List<Shared<AnimationState>>& Animation::States() {
    const auto ensureState = [this](const Shared<AnimationClip>& clip) {
        // Skips nulls and repeats. States that exist are left alone, so playback goes on when
        // clips are added.
        if (clip && std::ranges::none_of(_states, [&](const auto& state) { return state->Clip == clip; }))
            _states.Add(MakeShared<AnimationState>(AnimationState{clip}));
    };
    ensureState(Clip);
    std::ranges::for_each(Clips, ensureState);
    return _states;
}

Shared<AnimationState> Animation::GetState(std::string_view clipName) {
    for (const auto& state : States())
        if (state->Clip->Name() == clipName) return state;
    return nullptr;
}

bool Animation::Play(std::string_view clipName) {
    const auto wanted = GetState(clipName.empty() && Clip ? Clip->Name() : clipName);
    if (!wanted) return false;
    // A clip that is already playing goes on from where it is; otherwise all others stop first.
    if (!wanted->Enabled) Stop();
    wanted->Enabled = true;
    wanted->Weight = 1;
    return true;
}

void Animation::Stop() {
    // Time, weight and the enabled flag fall back to their defaults, while the speed is kept.
    for (const auto& state : States()) *state = {.Clip = state->Clip, .Speed = state->Speed};
}

void Animation::Sample() {
    for (const auto& state : States())
        if (state->Enabled)
            _mixer.Add(GetSceneObject(), *state->Clip, state->Clip->LocalTime(state->Time), state->Weight);
    _mixer.Apply();
}

void Animation::Advance(float seconds) {
    // Walks a copy, as an event's script may call Play, which can add to the list.
    for (const auto& state : List(States())) {
        if (!state->Enabled) continue;
        const float before = std::exchange(state->Time, state->Time + seconds * state->Speed);
        state->Clip->SendEvents(GetSceneObject(), before, state->Time);
    }
    // An event may have disabled the player.
    if (!IsActiveAndEnabled()) return;
    Sample();
    // Comes after Sample, so that the last pose is still applied. A time below 0 is the end of a
    // clip played backwards.
    for (const auto& state : _states)
        if (!state->Clip->IsLooping && (state->Time > state->Length() || state->Time < 0))
            *state = {.Clip = state->Clip, .Speed = state->Speed};
}

void Animation::OnEnabled() {
    players.Add(*this);
    if (PlayAutomatically) Play();
}

void Animation::OnDisabled() { players.Remove(*this); }

void Animation::AdvanceAll() {
    players.ForEach([](Animation& player) { player.Advance(Time::DeltaTime()); });
}

void Animation::Describe(TypeBuilder<Animation>& type) {
    type.Base<Component>()
        .Field("Clip", &Animation::Clip)
        .Field("Clips", &Animation::Clips)
        .Field("PlayAutomatically", &Animation::PlayAutomatically)
        .Method("Play", &Animation::Play)
        .Method("Stop", &Animation::Stop);
}

}  // namespace Tavo::inline Engine
