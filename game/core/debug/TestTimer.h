#pragma once

#include "game/core/entity/EntityBase.h"

namespace Tavo::inline Engine {
class Text;
}

namespace Tavo::Game {

/// Shows the seconds of its own time that it has run for.
class TestTimer : public EntityBase {
public:
    Ref<Engine::Text> Text;

    void OnFrame() override;

    static void Describe(TypeBuilder<TestTimer>& type);

private:
    float _timer = 0;
};

}  // namespace Tavo::Game
