#pragma once

#include "engine/base/object/Multicast.h"
#include "engine/scene/routines/Routine.h"

namespace Tavo::Game {

/// A piece of loading work that takes one step a frame.
class LoadingPhase {
public:
    float Progress = 0;
    int Count = 0;
    Multicast<void(int)> Action;  ///< Is given each step's index.

    /// The phase must outlive the routine.
    Routine Loading();
};

}  // namespace Tavo::Game
