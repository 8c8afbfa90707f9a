#pragma once

#include "engine/platform/window/Window.h"
#include "engine/scene/Script.h"

namespace Tavo::Game {

/// Asks the window for 60 frames a second once, when it is created; nothing resets the rate afterwards.
class Lock60Fps : public Script {
public:
    void OnCreated() override { Window::SetTargetFrameRate(60); }
};

}  // namespace Tavo::Game
