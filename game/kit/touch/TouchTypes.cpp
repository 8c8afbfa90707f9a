/*
 * Registers the touch types with the reflection registry in a single call. Touchable and
 * SteppedEntity are not listed themselves; they come in as the Base that listed types name in
 * Describe.
 */
#include "game/kit/touch/TouchTypes.h"

#include "engine/reflect/Registry.h"
#include "game/kit/touch/Clickable.h"
#include "game/kit/touch/Movable.h"
#include "game/kit/touch/MovableOnPlane.h"
#include "game/kit/touch/PaintArea.h"
#include "game/kit/touch/UITouchArea.h"
#include "game/kit/touch/board/DroppableGroup.h"
#include "game/kit/touch/scroll/UISceneScrollList.h"

namespace Tavo::Game {

void RegisterTouchTypes() {
    Registry::Register<Clickable, DraggableItem, DroppableArea, DroppableGroup, Movable, MovableOnPlane, PaintArea,
                       SceneScrollItem, SceneScrollList, TouchArea, UISceneScrollList, UITouchArea>();
}

}  // namespace Tavo::Game
