#pragma once

#include "engine/navigation/NavMeshAgent.h"

namespace Tavo::Extension::inline NavMeshAgentExtension {

/// False for an agent that is disabled, off the mesh or still waiting for its path, wherever it stands.
inline bool IsArrive(Ref<NavMeshAgent> agent) {
    return agent->IsActiveAndEnabled() && agent->IsOnNavMesh() && !agent->PathPending() &&
           agent->RemainingDistance() <= agent->StoppingDistance;
}

}  // namespace Tavo::Extension::inline NavMeshAgentExtension
