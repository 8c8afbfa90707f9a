#include "game/ui/screens/UIWin.h"

#include "engine/reflect/TypeBuilder.h"
#include "game/core/level/LevelManager.h"
#include "game/core/save/SaveManager.h"

namespace Tavo::Game {

void UIWin::NextLevel() {
    // The ground, the load and the masks are saved only on leaving a level and on pause.
    Save()->SaveSync();
    Dispatch(GameEvent::NextLevel);
    Level()->NextLevel();
}

void UIWin::Describe(TypeBuilder<UIWin>& type) { type.Base<UIPage>().Method("NextLevel", &UIWin::NextLevel); }

}  // namespace Tavo::Game
