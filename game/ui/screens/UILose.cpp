/*
 * Offers Retry to the page by name; it dispatches RetryLevel first, then starts the level without
 * giving an index.
 */
#include "game/ui/screens/UILose.h"

#include "engine/reflect/TypeBuilder.h"
#include "game/core/level/LevelManager.h"

namespace Tavo::Game {

void UILose::Retry() {
    Dispatch(GameEvent::RetryLevel);
    Level()->LevelStart();
}

void UILose::Describe(TypeBuilder<UILose>& type) { type.Base<UIPage>().Method("Retry", &UILose::Retry); }

}  // namespace Tavo::Game
