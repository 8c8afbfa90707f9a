/*
 * Holds interface over a scene entity by projecting its position to the screen every late frame
 * while a target is set.
 */
#include "game/ui/pages/UIFollowSceneObject.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/camera/Camera.h"

namespace Tavo::Game {

void UIFollowSceneObject::Show(Ref<EntityBase> target, Arguments args) {
    Show(args);
    Target = target;
}

void UIFollowSceneObject::Hide() {
    UIBase::Hide();
    Target = nullptr;
}

void UIFollowSceneObject::OnLateFrame() {
    // The screen point's depth is dropped, so the item's z comes from Offset alone.
    if (Target) SetPosition(Vector3(MainCamera()->WorldToScreenPoint(Target->Position()).XY()) + Offset);
}

void UIFollowSceneObject::Describe(TypeBuilder<UIFollowSceneObject>& type) {
    type.Base<UIBase>().Field("Target", &UIFollowSceneObject::Target).Field("Offset", &UIFollowSceneObject::Offset);
}

}  // namespace Tavo::Game
