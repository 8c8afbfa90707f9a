#pragma once

#include "engine/navigation/NavMeshAgent.h"
#include "engine/scene/routines/Waits.h"

namespace Tavo::Async {

struct WaitForNavMeshAgentArrive : CustomWait {
    Ref<Engine::NavMeshAgent> NavMeshAgent;

    explicit WaitForNavMeshAgentArrive(Ref<Engine::NavMeshAgent> navMeshAgent) : NavMeshAgent(navMeshAgent) {}
    bool KeepWaiting() override { return !IsArrive(NavMeshAgent); }

    /// Unlike NavMeshAgentExtension's test, this one also holds off the mesh and on an inactive object.
    static bool IsArrive(Ref<Engine::NavMeshAgent> agent) {
        return agent->Enabled() && !agent->PathPending() && agent->RemainingDistance() <= agent->StoppingDistance;
    }
};

}  // namespace Tavo::Async
