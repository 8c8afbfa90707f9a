#pragma once

#include "framework/tween/TweenTypes.h"
#include "framework/tween/core/Velora.h"
#include "tests/support/EngineTest.h"
#include "tests/support/IsNear.h"

namespace Tavo::Testing {

class TweenTest : public EngineTest {
protected:
    TweenTest() { Velora::RegisterTweenTypes(); }

    /// Frames of a quarter of a second, whose sums are exact.
    void RunQuarters(int count = 1) { RunFrames(count, 0.25f); }

    static Ref<Transform> NewTransform(Ref<Transform> parent = nullptr) {
        return SceneObject::Create("Object", parent)->GetTransform();
    }
};

}  // namespace Tavo::Testing
