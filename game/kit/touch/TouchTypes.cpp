#include "game/kit/touch/TouchTypes.h"

#include "engine/reflect/Registry.h"
#include "game/kit/touch/Clickable.h"
#include "game/kit/touch/Movable.h"
#include "game/kit/touch/PaintArea.h"
#include "game/kit/touch/board/DroppableGroup.h"
#include "game/kit/touch/scroll/UISceneScrollList.h"

namespace Tavo::Game {

void RegisterTouchTypes() {
    Registry::Register<Clickable, DraggableItem, DroppableArea, DroppableGroup, Movable, PaintArea, SceneScrollItem,
                       SceneScrollList, UISceneScrollList>();
}

}  // namespace Tavo::Game
