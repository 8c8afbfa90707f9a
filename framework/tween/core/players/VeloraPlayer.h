#pragma once

#include "engine/scene/Script.h"
#include "framework/tween/core/animation/TweenAnimationExtension.h"

namespace Tavo::Velora {

/// Holds an authored animation, pre-samples and plays it as the animation's modes say, and stops it when disabled.
/// docs/tweens.md shows how to write one.
class VeloraPlayer : public Script {
public:
    VeloraPlayer();

    Shared<TweenAnimation> Animation;

    void OnCreated() override;
    void OnEnabled() override;
    void OnStarted() override;
    void OnDisabled() override;
    /// Restores the animation's defaults.
    virtual void Reset();

    static void Describe(TypeBuilder<VeloraPlayer>& type);
};

/// The controls of a player's animation. They do nothing for a player without one.
inline namespace TweenPlayerExtension {

Ref<VeloraPlayer> Play(Ref<VeloraPlayer> player, bool forward = true);
Ref<VeloraPlayer> Play(Ref<VeloraPlayer> player, float initNormalizedProgress, bool forward);
Ref<VeloraPlayer> PlayForward(Ref<VeloraPlayer> player);
Ref<VeloraPlayer> PlayBackward(Ref<VeloraPlayer> player);
Ref<VeloraPlayer> Pause(Ref<VeloraPlayer> player);
Ref<VeloraPlayer> Resume(Ref<VeloraPlayer> player);
Ref<VeloraPlayer> Stop(Ref<VeloraPlayer> player);
Ref<VeloraPlayer> Sample(Ref<VeloraPlayer> player, float normalizedDuration);

}  // namespace TweenPlayerExtension
}  // namespace Tavo::Velora
