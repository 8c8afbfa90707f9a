/*
 * Plays a controller's state machines, one playhead and at most one cross-fade for each layer. An
 * update first takes a due transition and moves the playheads, layer by layer, and only then mixes
 * the poses of all layers and applies them at once. Parameter values and layer plays are kept by
 * the index of their entry in the controller, so both lists are rebuilt whenever the controller is
 * set. The controller itself is only read here, and what changes during play lives in the
 * animator.
 */
#include "engine/animation/animator/Animator.h"

#include <fmt/format.h>

#include "engine/base/Numeric.h"
#include "engine/scene/frame/EnabledComponents.h"
#include "engine/scene/frame/Time.h"

namespace Tavo::inline Engine {
namespace {

// OnEnabled and OnDisabled keep this list, and UpdateAll walks it.
EnabledComponents<Animator> animators;

/// A state without a clip lasts a second, so that its exit times still mean something.
float ClipLength(const AnimatorState& state) {
    // Never 0, as GetCurrentAnimatorStateInfo divides by it.
    return state.Clip && state.Clip->Length() > 0 ? state.Clip->Length() : 1;
}

// Bools and triggers become 0 or 1.
double DefaultOf(const AnimatorParameter& parameter) {
    if (parameter.Type == AnimatorParameterType::Float) return parameter.DefaultFloat;
    return parameter.Type == AnimatorParameterType::Int ? parameter.DefaultInt : parameter.DefaultBool;
}

}  // namespace

void Animator::SetController(Shared<AnimatorController> controller) {
    _controller = std::move(controller);
    Restart();
}

// Puts every parameter at its default and every layer in its first state at time 0. Without a
// controller both lists stay empty, so the loops over LayerCount() do nothing.
void Animator::Restart() {
    _values.Clear();
    _layers.Clear();
    if (!_controller) return;
    for (const AnimatorParameter& parameter : _controller->Parameters) _values.Add(DefaultOf(parameter));
    for (const AnimatorLayer& layer : _controller->Layers) _layers.Add({layer.Weight});
}

int Animator::IndexOf(std::string_view parameter) const {
    // Counts the values and not the controller's parameters: with no controller there are none, so
    // the null pointer is never followed and the name is reported as unknown.
    for (int i = 0; i < _values.Count(); ++i)
        if (_controller->Parameters[i].Name == parameter) return i;
    throw ArgumentError(fmt::format("The animator has no parameter \"{}\".", parameter));
}

float Animator::GetFloat(std::string_view name) const { return static_cast<float>(_values[IndexOf(name)]); }
void Animator::SetFloat(std::string_view name, float value) { _values[IndexOf(name)] = value; }
int Animator::GetInteger(std::string_view name) const { return TruncateTo(_values[IndexOf(name)]); }
void Animator::SetInteger(std::string_view name, int value) { _values[IndexOf(name)] = value; }
bool Animator::GetBool(std::string_view name) const { return _values[IndexOf(name)] != 0; }
void Animator::SetBool(std::string_view name, bool value) { _values[IndexOf(name)] = value; }

int Animator::GetLayerIndex(std::string_view name) const {
    for (int layer = 0; layer < LayerCount(); ++layer)
        if (_controller->Layers[layer].Name == name) return layer;
    return -1;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    if (!_controller) return {};
    const Playhead& head = _layers[layer].Current;
    const List<AnimatorState>& states = _controller->Layers[layer].States;
    if (states.IsEmpty()) return {};
    const AnimatorState& state = states[head.State];
    const float length = ClipLength(state);
    // The length allows for speed but the normalised time does not: a 3 s clip at speed 2 has
    // length 1.5, and at clip time 4.5 its normalised time is 1.5. Speed 0 reports the plain
    // length instead of dividing by 0.
    return {state.Name, state.Speed == 0 ? length : length / std::abs(state.Speed), head.Time / length,
            state.Clip && state.Clip->IsLooping};
}

bool Animator::HasState(int layer, std::string_view state) const {
    return _layers.HasIndex(layer) && _controller->Layers[layer].IndexOf(state) >= 0;
}

void Animator::Play(std::string_view state, int layer, float normalizedTime) {
    if (!HasState(layer, state))
        throw ArgumentError(fmt::format("The animator has no state \"{}\" on layer {}.", state, layer));
    const AnimatorLayer& machine = _controller->Layers[layer];
    const int index = machine.IndexOf(state);
    // Only the weight survives. The fade fields fall back to 0, which ends any cross-fade. A
    // normalised time of 0.5 in a 4 s clip starts at 2 s.
    _layers[layer] = {_layers[layer].Weight, {index, normalizedTime * ClipLength(machine.States[index])}};
}

void Animator::Update(float seconds) {
    // Clip events run scripts, which may change the controller or destroy the object.
    for (int layer = 0; layer < LayerCount(); ++layer) {
        // TakeTransition and Advance index the current state, so a layer without states must not
        // reach them.
        if (_controller->Layers[layer].States.IsEmpty()) continue;
        TakeTransition(layer);
        Advance(layer, seconds * Speed);
    }
    // All events have been sent by now, so nothing can change the layers between here and the end
    // of the mixing.
    if (!GetSceneObject()) return;
    for (int layer = 0; layer < LayerCount(); ++layer)
        if (!_controller->Layers[layer].States.IsEmpty()) Mix(layer);
    _mixer.Apply();
}

// Takes at most one transition for each call, the first in the list that is due. The new state is
// then advanced in the same update.
void Animator::TakeTransition(int layer) {
    const AnimatorLayer& machine = _controller->Layers[layer];
    LayerPlay& play = _layers[layer];
    const AnimatorState& current = machine.States[play.Current.State];
    const auto holds = [this](const AnimatorCondition& condition) {
        return condition.Holds(_values[IndexOf(condition.Parameter)]);
    };

    for (const AnimatorTransition& transition : machine.Transitions) {
        // An empty From leaves out the target itself, or a condition that stays true would restart
        // that state in every update.
        const bool leavesHere =
            transition.From.empty() ? transition.To != current.Name : transition.From == current.Name;
        // The playhead counts on through loops, so an exit time of 1.5 on a 2 s clip waits until 3
        // s, the middle of the second pass.
        const bool isTime = !transition.ExitTime || play.Current.Time >= *transition.ExitTime * ClipLength(current);
        const int target = machine.IndexOf(transition.To);
        if (!leavesHere || !isTime || target < 0 || !std::ranges::all_of(transition.Conditions, holds)) continue;

        // Only the triggers that this transition asked for are used up; others stay set for later.
        for (const AnimatorCondition& condition : transition.Conditions) {
            const int index = IndexOf(condition.Parameter);
            if (_controller->Parameters[index].Type == AnimatorParameterType::Trigger) _values[index] = 0;
        }
        // The state being left becomes the one to fade from. If a fade was already under way, its
        // older state is dropped.
        play = {play.Weight, {target}, play.Current, transition.Duration};
        return;
    }
}

void Animator::Advance(int layer, float seconds) {
    const List<AnimatorState>& states = _controller->Layers[layer].States;
    LayerPlay& play = _layers[layer];
    const Playhead before = play.Current;
    // The state that is fading out goes on moving too, at its own speed.
    for (Playhead* head : {&play.Current, &play.Previous}) head->Time += seconds * states[head->State].Speed;
    // Counts up even when time runs backwards, so that a fade still ends.
    play.FadeTime += std::abs(seconds);
    // Comes last, since a script may replace the layers that play and states refer to. The clip is
    // held by a share of its own for the same reason. A state that is fading out sends no events.
    if (const auto clip = states[before.State].Clip) clip->SendEvents(GetSceneObject(), before.Time, play.Current.Time);
}

void Animator::Mix(int layer) {
    const LayerPlay& play = _layers[layer];
    const auto add = [&](const Playhead& head, float share) {
        if (const auto& clip = _controller->Layers[layer].States[head.State].Clip)
            _mixer.Add(GetSceneObject(), *clip, clip->LocalTime(head.Time), share * (layer == 0 ? 1 : play.Weight));
    };
    const bool isFading = play.FadeTime < play.FadeDuration;
    // The old state goes in whole, and the new one over it by the share of the fade that has
    // passed: 0.1 s into 0.4 s gives 0.25. A duration of 0 never counts as fading, so it is never
    // divided by.
    if (isFading) add(play.Previous, 1);
    add(play.Current, isFading ? play.FadeTime / play.FadeDuration : 1);
}

void Animator::OnEnabled() { animators.Add(*this); }

void Animator::OnDisabled() {
    animators.Remove(*this);
    // Parameters and layer weights that scripts have set are lost here as well.
    Restart();
}

void Animator::UpdateAll() {
    animators.ForEach([](Animator& animator) { animator.Update(Time::DeltaTime()); });
}

void Animator::Describe(TypeBuilder<Animator>& type) {
    type.Base<Component>()
        .StoredProperty("Controller", &Animator::Controller, &Animator::SetController)
        .Field("Speed", &Animator::Speed)
        .Method("SetTrigger", &Animator::SetTrigger);
}

}  // namespace Tavo::inline Engine
