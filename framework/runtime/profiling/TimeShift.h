#pragma once

#include "engine/scene/Script.h"

namespace Tavo::Test {

/// Drives the game's time scale from `Speed`, every frame.
class TimeShift : public Script {
public:
    float Speed = 1;  ///< 0 to 10.

    /// The time scale and `Speed` together.
    void SetSpeed(float speed);
    void OnFrame() override;

    static void Describe(TypeBuilder<TimeShift>& type);
};

}  // namespace Tavo::Test
