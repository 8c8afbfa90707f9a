#pragma once

#include "engine/base/object/Delegate.h"
#include "engine/scene/Script.h"
#include "framework/runtime/async/ActionQueue.h"

namespace Tavo::Async {

/// Hands work to the main thread. Any thread may call the `Execute…` operations, and nothing starts inside the call.
class EngineThread : public Script {
public:
    /// The hidden host that drains the queues; for the main thread.
    static Ref<EngineThread> Ins();
    /// The start-up hook that makes the host.
    static void Init() { Ins(); }

    static void ExecuteOnFrame(Action action) { UpdateQueue.Add(std::move(action)); }
    static void ExecuteOnLateFrame(Action action) { LateFrameQueue.Add(std::move(action)); }
    static void ExecuteOnPhysicsStep(Action action) { PhysicsStepQueue.Add(std::move(action)); }

    /// These start in the next frame, on the host, so they outlive scene loads.
    static void ExecuteRoutine(Routine routine);
    static void ExecuteDelay(Action action, float delayTime, bool timeScale = true);
    /// Tests the condition once a frame; an empty one holds.
    static void ExecuteWhen(Action action, Delegate<bool()> condition);

    void OnPhysicsStep() override { PhysicsStepQueue.Drain(); }
    void OnFrame() override { UpdateQueue.Drain(); }
    void OnLateFrame() override { LateFrameQueue.Drain(); }

protected:
    static inline Ref<EngineThread> Instance;
    static inline ActionQueue UpdateQueue;
    static inline ActionQueue LateFrameQueue;
    static inline ActionQueue PhysicsStepQueue;
};

}  // namespace Tavo::Async
