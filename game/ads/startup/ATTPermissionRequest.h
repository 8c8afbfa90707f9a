#pragma once

#include "engine/scene/Script.h"

namespace Tavo::Game {

/// Marks the object that would ask for leave to track. Android has nothing to ask.
class ATTPermissionRequest : public Script {};

}  // namespace Tavo::Game
