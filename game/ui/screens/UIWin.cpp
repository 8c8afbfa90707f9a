#include "game/ui/screens/UIWin.h"

#include "engine/reflect/TypeBuilder.h"
#include "game/core/level/LevelManager.h"
#include "game/core/save/SaveManager.h"

namespace Tavo::Game {

void UIWin::NextLevel() {
    Save()->SaveSync();
    Dispatch(GameEvent::NextLevel);
    Level()->NextLevel();
}

void UIWin::Describe(TypeBuilder<UIWin>& type) { type.Base<UIPage>().Method("NextLevel", &UIWin::NextLevel); }

}  // namespace Tavo::Game
