#pragma once

#include "game/kit/items/runner/ItemCheckBase.h"

namespace Tavo::Game {

/// Takes the player down a chute: in at `Start`, to `SlideStart`, down to `SlideEnd` at `SlideSpeed`, and out at
/// `End`, which puts it that far on along its path.
class ItemSlide : public ItemCheckBase {
public:
    std::string SlideStartClip = "SlideStart";
    Ref<Transform> Start;
    float StartDuration = 0;
    Ref<Transform> SlideStart;
    float SlideSpeed = 0;  ///< Units per second.
    std::string SlideEndClip = "SlideEnd";
    Ref<Transform> SlideEnd;
    float EndDuration = 0;
    Ref<Transform> End;

    bool Check(Ref<Game::Player>) override { return true; }
    Routine SuccessCo(Ref<Game::Player> target) override;
    Routine FailedCo(Ref<Game::Player> target) override;

    static void Describe(TypeBuilder<ItemSlide>& type);
};

}  // namespace Tavo::Game
