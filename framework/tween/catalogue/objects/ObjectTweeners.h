#pragma once

// Tweeners that switch things and steer time.

#include "engine/scene/SceneObject.h"
#include "framework/tween/catalogue/kinds/Targetless.h"
#include "framework/tween/core/players/VeloraPlayer.h"

namespace Tavo::Velora {

struct TweenBehaviourEnabled : BoundTweener<Component, &Component::Enabled, &Component::SetEnabled> {};
struct TweenSceneObjectActive : BoundTweener<SceneObject, &SceneObject::ActiveSelf, &SceneObject::SetActive> {};

/// The game's time scale. A preview leaves it alone.
struct TweenTimeScale : Targetless<TweenValueFloat<Object>> {
    float Value() override;
    void SetValue(const float& value) override;
};

/// The speed of the animation that holds it. At 0, which is where it starts by default, that stands still for good.
struct TweenSelfTimeScale : Targetless<TweenValueFloat<Object>> {
    float Value() override { return Animation->SelfScale; }
    void SetValue(const float& value) override { Animation->SelfScale = value; }
};

/// Scrubs another player's animation, from 0 to 1, without playing it: its delay, loops and callbacks take no part.
class TweenSubAnimation : public TweenValueFloat<VeloraPlayer> {
public:
    float Value() override { return Target->Animation->NormalizedProgress(); }
    void SetValue(const float& value) override;
    void PrepareSample() override;
    void StopSample() override;
    bool ActsOnStopSample() const override { return true; }

private:
    /// Does nothing where that would lead back here: for its own player, or from inside an earlier call.
    void WithNested(const auto& work);

    bool _isInNested = false;
};

/// A note among the tweeners, which does nothing.
struct TweenRemark : Targetless<StoringTweener<Object, float>> {
    std::string Remark;

    bool SupportFromTo() const override { return false; }
    bool SupportSetCurrentValue() const override { return false; }
    void Sample(float) override {}
    void Reset() override;

    static void Describe(TypeBuilder<TweenRemark>& type);
};

TAVO_TWEEN_FACTORY(TweenBehaviourEnabled, Enabled, BehaviourExtension, TweenEnabled)
TAVO_TWEEN_FACTORY(TweenSceneObjectActive, Active, SceneObjectExtension, TweenActive)
TAVO_TARGETLESS_FACTORY(TweenTimeScale, TimeScale)

}  // namespace Tavo::Velora
