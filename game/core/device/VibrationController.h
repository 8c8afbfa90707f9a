#pragma once

#include "engine/platform/system/Haptics.h"
#include "engine/scene/Script.h"

namespace Marlow::BounceRound::Vibration {

/// Plays haptic pulses, and drops those that would follow each other too closely.
class VibrationController : public Tavo::Script {
public:
    static inline float Interval = 0.1f;  ///< The least real seconds between two pulses.
    static inline bool Active = true;

    /// The one created last.
    static Tavo::Ref<VibrationController> Instance() { return _instance; }

    void Impact(Tavo::HapticKind kind = Tavo::HapticKind::LightImpact);

    void OnCreated() override { _instance = this; }

private:
    static inline Tavo::Ref<VibrationController> _instance;

    double _lastTime = -1;
};

}  // namespace Marlow::BounceRound::Vibration
