#pragma once

#include "framework/tween/core/players/VeloraPlayer.h"

namespace Tavo::Velora {

enum class TriggerActionType { Play, PlayBackward, Pause, Resume, Stop };
TAVO_ENUM(TriggerActionType, Play, PlayBackward, Pause, Resume, Stop)

/// Works one control of a player when told to, by a button's listener for instance.
class TweenTrigger : public Script {
public:
    Ref<VeloraPlayer> Target;
    TriggerActionType Action = TriggerActionType::Play;

    /// Null without a target.
    Ref<TweenAnimation> Animation() const { return Target ? Target->Animation : nullptr; }

    /// Throws without a target.
    virtual void OnTrigger();
    /// Makes it play the first player at or below its object.
    virtual void Reset();

    static void Describe(TypeBuilder<TweenTrigger>& type);
};

}  // namespace Tavo::Velora
