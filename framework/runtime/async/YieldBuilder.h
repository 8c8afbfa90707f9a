#pragma once

#include "framework/runtime/async/Waits.h"

namespace Tavo::inline Engine {
class NavMeshAgent;
}

/// Waits for a routine to `co_await`.
namespace Tavo::Async::YieldBuilder {

/// Sums each frame's time step, this frame's first, and ends in the frame after the sum reaches `second`.
/// At least one frame passes.
Routine WaitForSeconds(float second, bool timeScale = true);
Routine WaitForSecondsRealtime(float second);
Routine WaitForSecondsUserTime(float second, Delegate<float()> deltaTimeGetter);

Routine WaitForNextFrame();
Routine WaitForFrames(int frames);

// These test at once, and then once a frame. A key goes by its name.

Routine WaitUntil(Delegate<bool()> predicate);
Routine WaitWhile(Delegate<bool()> predicate);
Routine WaitForButton(std::string buttonName);
Routine WaitForButtonDown(std::string buttonName);
Routine WaitForButtonUp(std::string buttonName);
Routine WaitForKey(std::string_view keyCode);
Routine WaitForKeyDown(std::string_view keyCode);
Routine WaitForKeyUp(std::string_view keyCode);
Routine WaitForMouseButton(int button);
Routine WaitForMouseButtonDown(int button);
Routine WaitForMouseButtonUp(int button);
Routine WaitForNavMeshAgentArrive(Ref<NavMeshAgent> navMeshAgent);

/// Runs the action on a worker thread, and ends one frame after it is seen to be done. An error in the action ends the
/// waiting routine; it is logged also when that routine has been stopped.
Routine AsyncTask(Action action);

inline constexpr Engine::WaitForEndOfFrame WaitForEndOfFrameCache;
inline constexpr Engine::WaitForPhysicsStep WaitForPhysicsStepCache;
constexpr const Engine::WaitForEndOfFrame& WaitForEndOfFrame() { return WaitForEndOfFrameCache; }
constexpr const Engine::WaitForPhysicsStep& WaitForPhysicsStep() { return WaitForPhysicsStepCache; }

}  // namespace Tavo::Async::YieldBuilder
