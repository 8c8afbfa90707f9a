#pragma once

#include "engine/base/object/Delegate.h"

namespace Tavo::inline Engine {

/// The places in a frame where the engine's other systems work, in the order in which they come.
enum class FrameStage {
    PointerEvents,  ///< After input is polled, before `OnStarted`.
    Simulation,     ///< In each physics step, after `OnPhysicsStep`: solving, then contacts.
    Animation,      ///< After `OnFrame` and the routines, before `OnLateFrame`: animators and agents.
    Cameras,        ///< After `OnLateFrame`.
    Effects,        ///< Particles, trails, sound and labels kept in view, which follow what has moved.
    Layout,
    Drawing,  ///< Before the end-of-frame routines and the deferred destruction.
    Saving,   ///< After the deferred destruction, just before the store's commit: what is written here goes with it.
};

namespace Frame {

/// Adds work to a stage for the rest of the run, after what is there. An error in it is logged, and the frame goes on.
void Subscribe(FrameStage stage, Action work);

/// Runs one whole frame that stands for this much real time.
void Run(float seconds);

}  // namespace Frame

}  // namespace Tavo::inline Engine
