#pragma once

#include "engine/platform/window/Window.h"
#include "engine/scene/Script.h"

namespace Tavo::Game {

class Lock60Fps : public Script {
public:
    void OnCreated() override { Window::SetTargetFrameRate(60); }
};

}  // namespace Tavo::Game
