#pragma once

#include "engine/animation/animator/AnimatorController.h"
#include "engine/animation/clips/PoseMixer.h"

namespace Tavo::inline Engine {

struct AnimatorStateInfo {
    std::string Name;
    /// Seconds, at the state's own speed.
    float Length = 0;
    /// 1 at the end of the first pass; it goes on counting from there.
    float NormalizedTime = 0;
    bool IsLooping = false;

    bool IsName(std::string_view name) const { return Name == name; }
};

/// Runs a controller's state machines and poses its object by them. Disabling it takes them back to their start.
///
/// An unknown parameter or state throws ArgumentError, and an unknown layer OutOfRangeError.
class Animator : public Component {
public:
    float Speed = 1;

    Shared<AnimatorController> Controller() const { return _controller; }
    void SetController(Shared<AnimatorController> controller);
    List<AnimatorParameter> Parameters() const {
        return _controller ? _controller->Parameters : List<AnimatorParameter>();
    }

    float GetFloat(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    int GetInteger(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    /// Also reads a trigger.
    bool GetBool(std::string_view name) const;
    void SetBool(std::string_view name, bool value);
    void SetTrigger(std::string_view name) { SetBool(name, true); }
    void ResetTrigger(std::string_view name) { SetBool(name, false); }

    int LayerCount() const { return _layers.Count(); }
    /// -1 when there is no such layer.
    int GetLayerIndex(std::string_view name) const;
    float GetLayerWeight(int layer) const { return _layers[layer].Weight; }
    void SetLayerWeight(int layer, float weight) { _layers[layer].Weight = Mathf::Clamp01(weight); }

    /// During a cross-fade, the state that it leads to.
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    bool HasState(int layer, std::string_view state) const;
    /// Goes to the state at once; the pose follows at the next update.
    void Play(std::string_view state, int layer = 0, float normalizedTime = 0);
    /// Takes the transitions that are due, moves on by that much and poses the object.
    void Update(float seconds);

    void OnEnabled() override;
    void OnDisabled() override;
    /// Updates all enabled animators by the frame's time.
    static void UpdateAll();
    static void Describe(TypeBuilder<Animator>& type);

private:
    struct Playhead {
        int State = 0;
        float Time = 0;  ///< In the clip's seconds.
    };

    struct LayerPlay {
        float Weight = 1;
        Playhead Current = {};
        Playhead Previous = {};
        float FadeDuration = 0;
        float FadeTime = 0;
    };

    void Restart();
    int IndexOf(std::string_view parameter) const;
    void TakeTransition(int layer);
    void Advance(int layer, float seconds);
    void Mix(int layer);

    Shared<AnimatorController> _controller;
    List<double> _values;  ///< One for each parameter; a double holds any of their kinds exactly.
    List<LayerPlay> _layers;
    PoseMixer _mixer;
};

}  // namespace Tavo::inline Engine
