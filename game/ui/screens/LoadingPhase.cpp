/*
 * Spreads Count steps over as many frames, setting Progress before each Action call: four steps
 * report 0, 0.25, 0.5 and 0.75.
 */
#include "game/ui/screens/LoadingPhase.h"

namespace Tavo::Game {

Routine LoadingPhase::Loading() {
    Progress = 0;
    for (int i = 0; i < Count; ++i) {
        Progress = static_cast<float>(i) / static_cast<float>(Count);
        Action(i);
        co_await NextFrame();
    }
    Progress = 1;
    co_await NextFrame();
}

}  // namespace Tavo::Game
