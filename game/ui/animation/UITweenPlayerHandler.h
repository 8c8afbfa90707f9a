#pragma once

#include "game/core/entity/EntityBase.h"

namespace Tavo::Velora {
class VeloraPlayer;
}  // namespace Tavo::Velora

namespace Tavo::Game {

enum class UIAnimationControlMode {
    None = 0,
    Show = 1,
    Hide = 2,
    ShowHide = 3,  ///< Forward to show, backward to hide.
};
TAVO_ENUM(UIAnimationControlMode, None, Show, Hide, ShowHide)

enum class UIAnimationTriggerMode { None = 0, Enter, Leave, Hover, Down, Up, Click, DoubleClick };
TAVO_ENUM(UIAnimationTriggerMode, None, Enter, Leave, Hover, Down, Up, Click, DoubleClick)

/// Tells a UIAnimation when to play one tween player.
class UITweenPlayerHandler : public EntityBase {
public:
    Ref<Velora::VeloraPlayer> TweenPlayer;
    Ref<Engine::SceneObject> Target;
    UIAnimationControlMode Control = UIAnimationControlMode::None;
    UIAnimationTriggerMode Trigger = UIAnimationTriggerMode::None;

    /// With the animation's delay.
    float Duration() const;
    /// Whose pointer events trigger it: `Target`, or else the player's own object.
    Ref<Engine::SceneObject> SceneObject() const;

    /// Keeps the player from playing or posing by itself.
    void Init();
    void Play(bool forward);
    void Pause();
    void Stop();
    void Restart();
    void Sample(float value);

    void OnAuthoringReset();

    static void Describe(TypeBuilder<UITweenPlayerHandler>& type);
};

}  // namespace Tavo::Game
